#pragma once

// The store sells chips for coins, from a list that the server gives, and coins for money, at the prices that the Java
// side gives. Each list is fetched when its tab is first shown and then kept for the run. The store changes the
// account but no other screen: whoever opens it refreshes what they show when it closes.

#include <functional>

#include "hall/store/PurchaseDialog.h"

namespace lumora {

class ChipProduct;

enum class StoreTab { Chip, Coin };

class StoreDialogLayer : public PurchaseDialog {
public:
    [[nodiscard]] static StoreDialogLayer* create() { return engine::make<StoreDialogLayer>(); }

    StoreDialogLayer() : PurchaseDialog("StoreDialogNode.csb", kBelowTopBar) {}
    bool init() override;

    /// Shows the tab and fills it. The store must have been added to its parent.
    void tabSelect(StoreTab tab);

private:
    struct Tab;

    void _showTab(const Tab& selected, const Tab& other);
    void _slideHandle(const Tab& tab, bool isSelected);
    void _send(ApiCall call);

    void _loadChipStoreData();
    void _refreshChipStore();
    void _fillChipRow(int row, const ChipProduct& product);
    void _purchaseChip(int row);

    void _loadCoinStoreData();
    void _purchaseCoins(int row);
    void _refreshCoinStore();

    /// Unlike the toast of a purchase check, it stays until its own reply has come.
    LoadingToast _requestToast;
};

StoreDialogLayer* openStore(engine::Node& host, StoreTab tab, std::function<void()> onClose);

} // namespace lumora
