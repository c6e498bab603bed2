#include "core/ui/ApiClient.h"

#include "engine/base/Log.h"

namespace lumora {

using namespace engine;

namespace {

using Outcome = ApiReply::Outcome;

RequestId post(const ApiCall& call, HttpManager::Callback callback = {}) {
    if (call.onSend) {
        call.onSend();
    }
    return postToApi(call.endpoint, call.body, std::move(callback));
}

bool isIncomplete(const ApiCall& call, const ApiReply& reply) {
    if (reply.outcome == Outcome::Refused) {
        return call.isRefusalComplete && !call.isRefusalComplete(reply);
    }
    return reply.outcome == Outcome::Success && call.isComplete && !call.isComplete(reply.detail);
}

ApiReply readReply(const ApiCall& call, const HttpResponse& response) {
    ApiReply reply = ApiReply::read(response);
    if (isIncomplete(call, reply)) {
        return {.outcome = Outcome::Unreadable, .message = kNetworkErrorOccurred};
    }
    return reply;
}

} // namespace

ErrorBox refusalNotice() {
    return {.offersRetry = false,
            .otherButton = BoxButton{"OK"},
            .dismiss = Dismiss::ByCloseButtonOrTouchOutside,
            .hideOwner = ErrorBox::Hide::Always};
}

void ApiClient::send(const ApiCall& call) {
    post(call, [this, owner = Weak(&_owner), call](const HttpResponse& response) {
        if (owner) {
            _handle(call, response, [this, call] { send(call); });
        }
    });
}

void ApiClient::sendForBroadcast(const ApiCall& call) {
    _awaited.emplace(post(call), call);
}

void ApiClient::take(const HttpResponse& response) {
    if (const auto own = _awaited.extract(response.request.id)) {
        _handle(own.mapped(), response, [this, call = own.mapped()] { sendForBroadcast(call); });
    }
}

void ApiClient::_handle(const ApiCall& call, const HttpResponse& response, const std::function<void()>& sendAgain) {
    debugLog("%s completed", call.endpoint.c_str());
    const ApiReply reply = readReply(call, response);
    if (call.onReply) {
        call.onReply(reply);
    }
    if (reply.outcome == Outcome::Success) {
        call.onSuccess(reply.detail);
        return;
    }
    if (reply.outcome != Outcome::NetworkError && call.intercept && call.intercept(reply)) {
        return;
    }
    if (reply.outcome != Outcome::Unreadable || call.reportsUnreadable) {
        _showError(call, reply, call.retry ? call.retry : sendAgain);
    }
}

void ApiClient::_showError(const ApiCall& call, const ApiReply& reply, const std::function<void()>& retry) {
    const bool isRefusal = reply.outcome == Outcome::Refused;
    const ErrorBox& choices = isRefusal && call.refusalBox ? *call.refusalBox : call.errorBox;
    MessageBox box{
        .title = isRefusal ? "ERROR" : "NETWORK ERROR",
        .text = reply.message,
        .dismiss = choices.dismiss,
        .owner = &_owner,
        .hidesOwner =
            choices.hideOwner == ErrorBox::Hide::Always ||
            (choices.hideOwner == ErrorBox::Hide::WhenNetworkUnavailable && reply.message == kNetworkUnavailable),
        .z = call.boxZ,
    };
    if (choices.offersRetry) {
        box.buttons.push_back({"RETRY", retry});
    }
    if (choices.otherButton) {
        box.buttons.push_back(*choices.otherButton);
    }
    if (_lastBox && _lastBox->isClosing() && box.hidesOwner) {
        _lastBox->onClose({}); // Its "RETRY" has failed at once, and the owner is to stay hidden.
    }
    _lastBox = showMessageBox(call.showsBoxesOnParent && _owner.parent() ? *_owner.parent() : _owner, box);
}

} // namespace lumora
