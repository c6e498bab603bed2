#include "core/ui/PoppingLabel.h"

#include "core/ui/Kit.h"
#include "engine/action/Tweens.h"

namespace lumora {

using namespace engine;

namespace {

Action performance(Pop pop, Seconds hold) {
    const Action swing = sequence(scaleTo(0.2s, 1.3f), scaleTo(0.2s, 0.7f), scaleTo(0.2s, 1.15f));
    switch (pop) {
    case Pop::Bouncy: return sequence(swing, scaleTo(0.1s, 1), delay(hold));
    case Pop::Wobbly: return sequence(swing, scaleTo(0.2s, 0.85f), scaleTo(0.1s, 1), delay(hold));
    case Pop::Quick: break;
    }
    return sequence(popIn(1.2f), delay(hold), fadeOut(0.2s));
}

} // namespace

Label* makePoppingLabel(std::string_view text, std::string_view font, Pop pop, Seconds hold,
                        std::function<void()> done) {
    Label* label = Label::bitmap(text, font);
    label->setScale(0);
    label->run(sequence(performance(pop, hold), call([label, done = std::move(done)] {
                            label->remove();
                            if (done) {
                                done();
                            }
                        })));
    return label;
}

} // namespace lumora
