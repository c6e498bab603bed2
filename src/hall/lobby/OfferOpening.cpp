#include "hall/lobby/OfferOpening.h"

#include "core/model/DataManager.h"
#include "core/ui/Kit.h"
#include "hall/store/SpecialOfferDialogLayer.h"

namespace lumora {

using namespace engine;

void openOfferIfDue(Node& host, BaseProfileLayer& bar) {
    if (!DataManager::getInstance()->getIsReboot() || unixTime() >= currentAccount().getSpecialOfferExpireTime()) {
        return;
    }
    SpecialOfferDialogLayer* offer = SpecialOfferDialogLayer::create();
    offer->setName("specialOfferDialogLayer");
    offer->onClose([&bar] { bar.refreshChip(); });
    host.add(offer, kDialogZ);
}

} // namespace lumora
