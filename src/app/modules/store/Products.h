#pragma once

// The ids under which the app stores know what is sold for money.

#include "config.h"

namespace quillomo {

struct ProductId {
    int android = 0;
    int elsewhere = 0;

    [[nodiscard]] constexpr int on(PlatformName platform) const {
        return platform == PlatformName::Android ? android : elsewhere;
    }
};

// These two are sold for money on Android only. An item's product is its id less the offset.
inline constexpr int PRODUCT_STORE_OFFSET = 3000;
inline constexpr int PRODUCT_REVIVE = 2006;

inline constexpr ProductId PRODUCT_NOVICE_PACK{2007, 1006};
/// A diamond pack's product is this less its number.
inline constexpr ProductId PRODUCT_DIAMOND_BASE{2011, 1006};
inline constexpr ProductId PRODUCT_UNLIMITED_DAY{2011, 1007};
inline constexpr ProductId PRODUCT_UNLIMITED_PERMANENT{2012, 1008};

} // namespace quillomo
