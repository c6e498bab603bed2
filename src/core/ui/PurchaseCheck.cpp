#include "core/ui/PurchaseCheck.h"

#include <algorithm>

#include "core/model/DataManager.h"
#include "core/net/ApiRequest.h"
#include "core/net/Replies.h"
#include "core/platform/JniCallback.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Time.h"
#include "engine/scene/Director.h"

namespace lumora {

using namespace engine;

namespace {

/// None before the first scene runs.
Node* resultHost() {
    return director().runningScene() ? &rootLayer() : nullptr;
}

void whenASceneRuns(std::function<void()> task) {
    runOnMainThread([task = std::move(task)]() mutable {
        if (director().runningScene()) {
            task();
        } else {
            whenASceneRuns(std::move(task));
        }
    });
}

/// Lies in a box that asks the player about a check. The back key may take the box away with its scene before the
/// player has answered it: the box then leaves its answer to this node.
class UnansweredCheck final : public Node {
public:
    explicit UnansweredCheck(std::function<void()> onLost) : _onLost(std::move(onLost)) {}
    ~UnansweredCheck() override {
        if (_onLost) {
            runOnMainThread(std::move(_onLost));
        }
    }

    void answer() { _onLost = nullptr; }

private:
    std::function<void()> _onLost;
};

} // namespace

struct PurchaseCheck::Purchase {
    std::string body;
    std::string productId;
    std::string buyerId;
    Weak<Node> seller;
    bool isSettled = false;
};

void PurchaseCheck::expect(Node& seller, const std::string& productId) {
    std::erase_if(_sellers, [&seller](const auto& entry) { return !entry.second || entry.second.get() == &seller; });
    _sellers.emplace_back(productId, &seller);
}

void PurchaseCheck::check(const std::string& body, const std::string& productId) {
    auto purchase = std::make_shared<Purchase>(Purchase{body, productId, currentAccount().getId()});
    // The shop sells one product at a time, so the last dialog that asked for this one sold it.
    const auto sold = std::find_if(_sellers.rbegin(), _sellers.rend(), [&productId](const auto& entry) {
        return !productId.empty() && entry.first == productId && entry.second;
    });
    if (sold != _sellers.rend()) {
        purchase->seller = sold->second;
        _sellers.erase(std::next(sold).base());
    }
    ++_open;
    _send(purchase);
}

void PurchaseCheck::onCredited(Node& listener, std::function<void()> tell) {
    _listeners.push_back({&listener, std::move(tell)});
}

void PurchaseCheck::_send(const std::shared_ptr<Purchase>& purchase) {
    ++_inFlight;
    if (Node* host = resultHost()) {
        _toast.show(*host, kPleaseWait, kPurchaseResultZ);
    }
    postToApi(kPurchaseCheck, purchase->body,
              [this, purchase](const HttpResponse& response) { _take(purchase, response); });
}

void PurchaseCheck::_take(const std::shared_ptr<Purchase>& purchase, const HttpResponse& response) {
    debugLog("%s completed", kPurchaseCheck);
    if (--_inFlight == 0) {
        _toast.remove();
    }
    // An unreadable reply leaves the purchase unchecked, as a network error does.
    const ApiReply reply = ApiReply::read(response);
    if (reply.outcome == ApiReply::Outcome::Success) {
        _credit(*purchase, reply.detail);
        _show(*purchase, purchaseSuccess(reply.detail, kPurchaseResultZ));
        _settle(*purchase);
        return;
    }
    if (!resultHost()) {
        // There is nowhere yet to ask the player, so the check is offered again once there is.
        whenASceneRuns([this, purchase] { _send(purchase); });
        return;
    }
    const bool isRefusal = reply.outcome == ApiReply::Outcome::Refused;
    MessageBox box{
        .title = isRefusal ? "ERROR" : "NETWORK ERROR",
        .text = reply.message,
        .buttons{{"RETRY", [this, purchase] { _send(purchase); }}},
        .z = kPurchaseResultZ,
    };
    if (isRefusal) {
        box.buttons.push_back({"ABORT", [this, purchase] { _settle(*purchase); }});
    }
    DialogLayer* shown = _show(*purchase, box);
    // A box that goes unanswered with its scene gives a refused purchase up, as ABORT does. One that may have been paid
    // for is checked again once the next scene runs, and shows its toast and its boxes there.
    auto* unanswered = shown->add(
        make<UnansweredCheck>([this, purchase, isRefusal] { isRefusal ? _settle(*purchase) : _send(purchase); }));
    shown->onPreClose([unanswered] { unanswered->answer(); });
}

/// The check may be answered after its buyer has logged out, and what was bought is then the buyer's alone.
void PurchaseCheck::_credit(const Purchase& purchase, const Json& detail) {
    Account& account = currentAccount();
    if (account.getId() != purchase.buyerId) {
        return;
    }
    takeCoins(detail);
    // The server ends the offer for the account that has bought it, until the next day's.
    if (!purchase.productId.empty() && purchase.productId == account.getSpecialOfferPid()) {
        const auto now = static_cast<int>(unixTime());
        account.setSpecialOfferExpireTime(std::min(account.getSpecialOfferExpireTime(), now));
    }
    std::erase_if(_listeners, [](const Listener& listener) { return !listener.node; });
    for (const Listener& listener : std::vector(_listeners)) {
        if (listener.node) {
            listener.tell();
        }
    }
}

void PurchaseCheck::_settle(Purchase& purchase) {
    if (!std::exchange(purchase.isSettled, true)) {
        --_open;
    }
}

/// On the running scene, since the dialog that sold the purchase may be gone. That one hides while the last box of
/// the check is up.
DialogLayer* PurchaseCheck::_show(const Purchase& purchase, const MessageBox& description) {
    Node* host = resultHost();
    if (!host) {
        return nullptr;
    }
    DialogLayer* box = showMessageBox(*host, description);
    if (Node* seller = purchase.seller) {
        seller->setVisible(false);
        box->onClose([this, box, seller = Weak(seller)] {
            if (seller && _lastBox.get() == box) {
                seller->setVisible(true);
            }
        });
    }
    _lastBox = box;
    return box;
}

MessageBox purchaseSuccess(const Json& detail, int z) {
    return {
        .title = "SUCCESS",
        .text = "[" + detail["productName"].asText() + "] purchase success.",
        .buttons{{"OK"}},
        .dismiss = Dismiss::ByCloseButtonOrTouchOutside,
        .z = z,
    };
}

} // namespace lumora
