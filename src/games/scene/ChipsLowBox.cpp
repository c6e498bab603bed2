/*
 * Joins a button that opens the store to the one the caller brings. The store's callback holds the
 * bar by reference, so the bar must outlive the store.
 */
#include "games/scene/ChipsLowBox.h"

#include "hall/bar/BaseProfileLayer.h"
#include "hall/store/StoreDialogLayer.h"

namespace lumora {

void showChipsLowBox(engine::Node& host, BaseProfileLayer& bar, BoxButton wayOut) {
    const auto buyChips = [&host, &bar] { openStore(host, StoreTab::Chip, [&bar] { bar.refresh(); }); };
    showMessageBox(
        host,
        {.title = "CHIPS LOW", .text = "Chips not enough!", .buttons{{"BUY CHIPS", buyChips}, std::move(wayOut)}});
}

} // namespace lumora
