#include "core/ui/PurchaseCheck.h"

#include "core/net/ApiRequest.h"
#include "core/net/Replies.h"
#include "core/platform/JniCallback.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/scene/Director.h"

namespace lumora {

using namespace engine;

namespace {

/// None before the first scene runs.
Node* resultHost() {
    return director().runningScene() ? &rootLayer() : nullptr;
}

/// Lies in a box that asks to check a purchase again. The back key may take the box away with its scene before the
/// player has answered it, and the purchase would then never be checked: so the check is sent again once the next
/// scene runs, and shows its toast and its boxes there.
class UnansweredCheck final : public Node {
public:
    explicit UnansweredCheck(std::function<void()> resend) : _resend(std::move(resend)) {}
    ~UnansweredCheck() override {
        if (_resend) {
            runOnMainThread(std::move(_resend));
        }
    }

    void answer() { _resend = nullptr; }

private:
    std::function<void()> _resend;
};

} // namespace

void PurchaseCheck::expect(Node& seller, std::function<void(bool isCredited)> onAnswered) {
    _seller = &seller;
    _onAnswered = std::move(onAnswered);
}

void PurchaseCheck::send(const std::string& body) {
    ++_underWay;
    if (Node* host = resultHost()) {
        _toast.show(*host, kPleaseWait, kPurchaseResultZ);
    }
    postToApi(kPurchaseCheck, body, [this, body](const HttpResponse& response) { _take(body, response); });
}

void PurchaseCheck::_take(const std::string& body, const HttpResponse& response) {
    debugLog("%s completed", kPurchaseCheck);
    if (--_underWay == 0) {
        _toast.remove();
    }
    // An unreadable reply leaves the purchase unchecked, as a network error does.
    const ApiReply reply = ApiReply::read(response);
    if (reply.outcome == ApiReply::Outcome::Success) {
        takeCoins(reply.detail);
        _show(purchaseSuccess(reply.detail, kPurchaseResultZ));
        _answer(true);
        return;
    }
    const bool isRefusal = reply.outcome == ApiReply::Outcome::Refused;
    MessageBox box{
        .title = isRefusal ? "ERROR" : "NETWORK ERROR",
        .text = reply.message,
        .buttons{{"RETRY", [this, body] { send(body); }}},
        .z = kPurchaseResultZ,
    };
    if (isRefusal) {
        box.buttons.push_back({"ABORT", [this] { _answer(false); }});
    }
    DialogLayer* shown = _show(box);
    if (shown && !isRefusal) {
        auto* unanswered = shown->add(make<UnansweredCheck>([this, body] { send(body); }));
        shown->onPreClose([unanswered] { unanswered->answer(); });
    }
}

/// On the running scene, since the dialog that sold the purchase may be gone. That one hides while the last box of
/// the check is up.
DialogLayer* PurchaseCheck::_show(const MessageBox& description) {
    Node* host = resultHost();
    if (!host) {
        return nullptr;
    }
    DialogLayer* box = showMessageBox(*host, description);
    if (Node* seller = _seller) {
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

void PurchaseCheck::_answer(bool isCredited) {
    const std::function<void(bool)> onAnswered = std::exchange(_onAnswered, {});
    if (onAnswered && _seller) {
        onAnswered(isCredited);
    }
    _seller = nullptr;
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
