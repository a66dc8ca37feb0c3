#pragma once

// What the tabs of the store show.

#include "platform/widgets/ScrollView.h"

namespace quillomo {

struct CurrencyPack;
struct Offer;
struct Services;
struct StoreItem;
struct StorePackage;

/// Rows of one height, all of which exist for as long as the list does.
class StoreList : public ScrollView {
public:
    static constexpr Size SIZE{600, 740};

protected:
    StoreList(Services& services, float pitch);

    /// An empty cell below the others.
    Node& addCell();
    [[nodiscard]] Services& services() const { return services_; }

private:
    Services& services_;
    float pitch_;
};

/// The packages, the dearest on top. Each is sold through the purchase confirmation.
class PackageList : public StoreList {
public:
    explicit PackageList(Services& services);

private:
    void addPackage(const StorePackage& package);
    void offer(const StorePackage& package);
};

/// The packs of coins or of stamina, the largest on top.
class PackList : public StoreList {
public:
    PackList(Services& services, int currency);

private:
    void addPack(const CurrencyPack& pack);
    void buy(const Offer& offer);
};

} // namespace quillomo
