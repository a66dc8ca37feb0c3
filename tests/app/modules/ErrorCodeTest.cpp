/*
 * Checks that codes -1, -2 and 1 have their texts and that 0, -3 and 2 give an empty one.
 */
#include "app/modules/ErrorCode.h"

#include <gtest/gtest.h>

namespace quillomo {
namespace {

TEST(ErrorCode, TextsOnlyTheFailuresThatTheServerNames) {
    EXPECT_EQ(errorCodeText(-1), "网络请求失败");
    EXPECT_EQ(errorCodeText(-2), "请求api参数错误");
    EXPECT_EQ(errorCodeText(1), "在线参数不存在");
    for (const int code : {0, -3, 2})
        EXPECT_TRUE(errorCodeText(code).empty()) << code;
}

} // namespace
} // namespace quillomo
