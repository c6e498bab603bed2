/*
 * Runs the store's two tabs: chips, paid for with coins, and coins, paid for with money.
 * tabSelect() shows a tab and fills it from the product list in DataManager, which it loads first
 * if it is empty. Chip lists and chip purchases are requests through _send(), while coin prices
 * and payments come from the Java side. Rows are counted from 0 in the code and from 1 in the node
 * names, which rowNode() translates.
 */
#include "hall/store/StoreDialogLayer.h"

#include <fmt/core.h>

#include "core/model/DataManager.h"
#include "core/net/Replies.h"
#include "core/platform/CommonHelper.h"
#include "core/platform/JavaSide.h"
#include "core/ui/PurchaseCheck.h"
#include "engine/action/Tweens.h"
#include "hall/store/Packages.h"

namespace lumora {

using namespace engine;

// What sets one tab apart from the other, so that _showTab() and _slideHandle() can serve both.
struct StoreDialogLayer::Tab {
    const char* title;
    const char* panel;
    std::string_view button; ///< The names of the handle's other nodes begin with it.
    float handleY;
};

namespace {

constexpr float kSelectedHandleX = -381.5f;
constexpr float kRestingHandleX = -325;
constexpr Seconds kSlideTime = 0.2s;

// Row 0 and "coin_buy" give "p1_coin_buy".
std::string rowNode(int row, std::string_view part) {
    return fmt::format("p{}_{}", row + 1, part);
}

} // namespace

// Selects no tab. The caller does so with tabSelect() once the dialog has a host.
bool StoreDialogLayer::init() {
    PurchaseDialog::init();
    _bindButton("tab_chip", [this] { tabSelect(StoreTab::Chip); });
    _bindButton("tab_coin", [this] { tabSelect(StoreTab::Coin); });
    for (int row = 0; row < kPackageCount; ++row) {
        _bindButton(rowNode(row, "buy"), [this, row] { _purchaseChip(row); });
        _bindButton(rowNode(row, "coin_buy"), [this, row] { _purchaseCoins(row); });
    }
    return true;
}

void StoreDialogLayer::tabSelect(StoreTab tab) {
    static constexpr Tab kChipTab{"CHIP STORE", "chip_panel", "tab_chip", 30};
    static constexpr Tab kCoinTab{"COIN STORE", "coin_panel", "tab_coin", 125};

    const DataManager& data = *DataManager::getInstance();
    if (tab == StoreTab::Chip) {
        _showTab(kChipTab, kCoinTab);
        data.getChipProducts().empty() ? _loadChipStoreData() : _refreshChipStore();
    } else if (tab == StoreTab::Coin) {
        _showTab(kCoinTab, kChipTab);
        data.getCoinProducts().empty() ? _loadCoinStoreData() : _refreshCoinStore();
    }
}

void StoreDialogLayer::_showTab(const Tab& selected, const Tab& other) {
    // A visible panel means that the tab is already selected, so the handles stay still.
    // tabSelect() goes on to refresh its rows all the same.
    if (_root->get(selected.panel)->isVisible()) {
        return;
    }
    _root->get<Label>("title")->setText(selected.title);
    _root->get(selected.panel)->setVisible(true);
    _root->get(other.panel)->setVisible(false);
    _slideHandle(selected, true);
    _slideHandle(other, false);
}

void StoreDialogLayer::_slideHandle(const Tab& tab, bool isSelected) {
    const auto part = [&](std::string_view name) { return _root->get(fmt::format("{}_{}", tab.button, name)); };
    const Action swapIcons = call([large = part("icon"), small = part("mini_icon"), isSelected] {
        large->setVisible(isSelected);
        small->setVisible(!isSelected);
    });
    const Action slide = moveTo(kSlideTime, {isSelected ? kSelectedHandleX : kRestingHandleX, tab.handleY});
    Node* handle = part("panel");
    handle->stopActions(); // A slide back that is still under way would end by hiding the large icon.
    // The large icon shows during both slides: a selected handle swaps before it moves 56.5 to the
    // left, and the other one swaps back after its return.
    handle->run(isSelected ? sequence(swapIcons, slide) : sequence(slide, swapIcons));
}

// Gives each request the same waiting toast, in place of any onSend or onReply that the caller has
// set.
void StoreDialogLayer::_send(ApiCall call) {
    call.onSend = [this] { _requestToast.show(_host()); };
    call.onReply = [this](const ApiReply&) { _requestToast.remove(); };
    _api.send(call);
}

void StoreDialogLayer::_loadChipStoreData() {
    const auto takeList = [this](const Json& detail) {
        // The list has to be stored first, as _refreshChipStore() reads it from DataManager.
        DataManager::getInstance()->setChipProducts(readList(detail["list"], readChipProduct));
        _refreshChipStore();
    };
    _send({
        .endpoint = "user/getCoinChips",
        .onSuccess = takeList,
        .errorBox{.otherButton = BoxButton{"CANCEL"},
                  .dismiss = Dismiss::ByCloseButtonOrTouchOutside,
                  .hideOwner = ErrorBox::Hide::Always},
        .showsBoxesOnParent = true,
    });
}

void StoreDialogLayer::_refreshChipStore() {
    for (int row = 0; row < kPackageCount; ++row) {
        // A row without a product keeps the texts that it has.
        if (const ChipProduct* product = chipProductOfRow(row)) {
            _fillChipRow(row, *product);
        }
    }
}

void StoreDialogLayer::_fillChipRow(int row, const ChipProduct& product) {
    // The largest package is the last row, the one with index 5, and it alone gets separators in
    // these three figures. The price in coins has them in each row.
    const auto figure = [isLargest = row == kPackageCount - 1](std::int64_t number) {
        return isLargest ? CommonHelper::formatCurrencyWithSeparator(number) : std::to_string(number);
    };
    const auto show = [&](std::string_view part, const std::string& text) {
        _root->get<Label>(rowNode(row, part))->setText(text);
    };
    show("origin", figure(chipsBeforeBonus(product)));
    show("bonus", figure(product.getDiscount()) + "%");
    show("final", figure(product.getChip()));
    show("buy_label", CommonHelper::formatCurrencyWithSeparator(product.getCoinPrice()));
}

void StoreDialogLayer::_purchaseChip(int row) {
    const ChipProduct* product = chipProductOfRow(row);
    // There is no product while the list is still loading, or if it has none with this row's id.
    // An exchange also waits until the check of a payment is over.
    if (!product || _isPaying()) {
        return;
    }
    const auto takeExchange = [this](const Json& detail) {
        // The new balances are taken over before the box is shown, so they are in place whenever
        // the player dismisses it.
        takeCoins(detail);
        takeChips(detail);
        MessageBox box = purchaseSuccess(detail, kDialogZ);
        box.owner = this;
        box.hidesOwner = true;
        showMessageBox(_host(), box);
    };
    _send({
        .endpoint = "user/coinChipExchange",
        .body = tokenForm({{"id", product->getProductId()}}),
        .onSuccess = takeExchange,
        // After a network error it can only be sent again, as the coins may have been taken.
        .errorBox{.hideOwner = ErrorBox::Hide::Always},
        .refusalBox = ErrorBox{.otherButton = BoxButton{"ABORT"}, .hideOwner = ErrorBox::Hide::Always},
        .showsBoxesOnParent = true,
    });
}

void StoreDialogLayer::_loadCoinStoreData() {
    // The Java side answers within the frame, so there is no wait to show a toast for.
    DataManager::getInstance()->setCoinProducts(readCoinProducts(javaSide().getGooglePlayIAPList().value_or("")));
    _refreshCoinStore();
}

void StoreDialogLayer::_purchaseCoins(int row) {
    const auto products = DataManager::getInstance()->getCoinProducts();
    // The list holds just the packages with a price. With four of them, rows 0 to 3 can sell, and
    // a click on row 4 or 5 does nothing.
    if (row < std::ssize(products)) {
        _buy(products[static_cast<std::size_t>(row)]->getProductId());
    }
}

// Rows follow the position in the list, as in _purchaseCoins(), so that a button sells the package
// whose price it shows. Buttons past the end of the list keep their titles.
void StoreDialogLayer::_refreshCoinStore() {
    int row = 0;
    for (const auto& product : DataManager::getInstance()->getCoinProducts()) {
        _root->get<Button>(rowNode(row++, "coin_buy"))->setTitleText(product->getLocalizedPrice());
    }
}

// The tab is selected last, since loading its list may show a toast or a box on the host, which
// the store must have joined by then. The host holds the store, and the pointer is for further
// calls while it is open.
StoreDialogLayer* openStore(Node& host, StoreTab tab, std::function<void()> onClose) {
    StoreDialogLayer* store = host.add(StoreDialogLayer::create(), kDialogZ);
    store->setName("storeLayer");
    store->onClose(std::move(onClose));
    store->tabSelect(tab);
    return store;
}

} // namespace lumora
