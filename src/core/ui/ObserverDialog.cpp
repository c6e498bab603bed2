#include "core/ui/ObserverDialog.h"

namespace lumora {

using namespace engine;

bool ObserverDialog::init() {
    HttpSubject::getInstance()->AddHttpObserver(this);
    return LayoutDialog::init();
}

void ObserverDialog::OnNotify(const std::string& /*tag*/, const HttpResponse& response) {
    _loadingToast.remove();
    _api.take(response);
}

void ObserverDialog::_closeActionFinish() {
    HttpSubject::getInstance()->DelHttpObserver(this);
    LayoutDialog::_closeActionFinish();
}

void ObserverDialog::_submit(ApiCall call) {
    call.errorBox = {.otherButton = BoxButton{"QUIT", [this] { close(); }}};
    call.refusalBox = refusalNotice();
    call.showsBoxesOnParent = true;
    _loadingToast.show(_host());
    _api.sendForBroadcast(call);
}

} // namespace lumora
