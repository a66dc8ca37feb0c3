/*
 * Checks how unit prices are worked out from quick_add packs and store offers given as lists or
 * single numbers.
 */
#include "app/data/PriceTables.h"

#include "app/data/TableFile.h"

#include <gtest/gtest.h>

namespace quillomo {
namespace {

TEST(UnitPrices, ComeFromTheLastDiamondPackAndElseFromTheFirstOffer) {
    const TableFile file(R"({
        "quick_add": {"1": {"price": [30, 6], "count": [400, 60]},
                      "2": {"price": [10, 50], "count": [1000, 6000]},
                      "3": {"price": 10, "count": 5}},
        "store": {"150": {"price": 9}, "4001": {"price": [20, 90]}, "5021": {"price": 300}}})");
    // Row 1 gives 6 / 60 = 0.1; row 2 gives 50 / 6000 = 0.0083, expected as 0.01.
    const std::map<int, double> expected{{1, 0.1}, {2, 0.01}, {3, 2}, {4001, 20}, {5021, 300}};
    EXPECT_EQ(PriceTables::read(file).unitPrice, expected);
}

} // namespace
} // namespace quillomo
