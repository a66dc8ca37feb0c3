#pragma once

#include <string_view>

namespace quillomo {

/// The text of a server's result code: 0 is success, a negative code a failed request, a positive one failed
/// logic. Empty for a code that has none.
[[nodiscard]] constexpr std::string_view errorCodeText(int code) {
    switch (code) {
    case -1:
        return "网络请求失败";
    case -2:
        return "请求api参数错误";
    case 1:
        return "在线参数不存在";
    default:
        return {};
    }
}

} // namespace quillomo
