#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/net/ApiRequest.h"
#include "core/ui/MessageBox.h"

namespace lumora {

/// A screen's choices for the box that tells of a failed call.
struct ErrorBox {
    enum class Hide { Never, Always, WhenNetworkUnavailable };

    bool offersRetry = true;
    std::optional<BoxButton> otherButton;
    Dismiss dismiss = Dismiss::Never;
    Hide hideOwner = Hide::Never;
};

/// Only tells, in place of the dialog that asked: "OK", and every other way out.
[[nodiscard]] ErrorBox refusalNotice();

/// One call of the API, with all that a screen does about its reply.
struct ApiCall {
    std::string endpoint;
    std::string body = tokenForm();

    /// Before the request leaves, and again on each "RETRY".
    std::function<void()> onSend;
    /// On any completion, before all else.
    std::function<void(const ApiReply&)> onReply;
    /// True when it has dealt with a refusal or an unreadable reply in a way of its own.
    std::function<bool(const ApiReply&)> intercept;
    /// A success whose detail does not pass counts as unreadable.
    std::function<bool(const Json& detail)> isComplete;
    /// The same for a refusal that has to bring something.
    std::function<bool(const ApiReply&)> isRefusalComplete;
    std::function<void(const Json& detail)> onSuccess;

    /// "NETWORK ERROR", and "ERROR" with the server's message unless that has a box of its own.
    ErrorBox errorBox;
    std::optional<ErrorBox> refusalBox;
    /// What "RETRY" does in place of sending the same request again.
    std::function<void()> retry;
    /// For a screen that would be stuck if an unreadable reply were ignored: shows it as a network error.
    bool reportsUnreadable = false;
    /// For a dialog whose boxes stand beside it rather than on it.
    bool showsBoxesOnParent = false;
    int boxZ = kDialogZ;
};

/// Makes the API calls of the node that it is a member of. Once that node is gone, replies are dropped and the buttons
/// of its boxes only close them, so the callbacks of a call may capture `this`.
class ApiClient {
public:
    explicit ApiClient(engine::Node& owner) : _owner(owner) {}

    /// The reply comes to this client alone.
    void send(const ApiCall& call);

    /// The reply goes to every HttpObserver. The owner is one, and hands what it hears to take().
    void sendForBroadcast(const ApiCall& call);
    /// Acts on the replies to this client's own requests, and on no others.
    void take(const engine::HttpResponse& response);

private:
    void _handle(const ApiCall& call, const engine::HttpResponse& response, const std::function<void()>& sendAgain);
    void _showError(const ApiCall& call, const ApiReply& reply, const std::function<void()>& retry);

    engine::Node& _owner;
    std::map<RequestId, ApiCall> _awaited;
    engine::Weak<DialogLayer> _lastBox;
};

} // namespace lumora
