/*
 * Each frame call carries out commands from next_ onward until one takes up the frame. A finished
 * wait, a touch or a key continues the loop, so the command after it acts in the same call; the
 * others return. Between calls phase_ keeps how far the current command has got and started_ when
 * it began. Events, captures and quitting go out through target_.
 */
#include "desktop/ScriptRunner.h"

ScriptRunner::ScriptRunner(Script script, Target target) : script_(std::move(script)), target_(std::move(target)) {}

void ScriptRunner::touch(engine::InputEvent::Type type, engine::Vec2 at) {
    engine::InputEvent event;
    event.type = type;
    event.touchId = 0;
    event.location = at;
    target_.input(event);
}

void ScriptRunner::frame(double now, double) {
    using Kind = ScriptCommand::Kind;
    using Type = engine::InputEvent::Type;
    // Cleared on each call, so a length set by a frame command holds for that frame alone.
    frameLength_.reset();
    while (!finished()) {
        const ScriptCommand& c = script_.commands()[next_];
        // Phase 0 means the command is new; a wait must leave it at once or its start would move
        // along with now.
        if (phase_ == 0) started_ = now;
        switch (c.kind) {
            case Kind::Wait:
                if (now - started_ + kTimeTolerance < c.seconds) {
                    phase_ = 1;
                    return;
                }
                advance();
                continue;
            case Kind::Tap:
                if (phase_ == 0) {
                    touch(Type::TouchBegan, c.from);
                    phase_ = 1;
                } else {
                    touch(Type::TouchEnded, c.from);
                    advance();
                }
                return;
            case Kind::Drag:
                if (phase_ == 0) {
                    touch(Type::TouchBegan, c.from);
                    phase_ = 1;
                } else if (phase_ == 1) {
                    double elapsed = now - started_;
                    bool arrived = elapsed + kTimeTolerance >= c.seconds;
                    // A drag of 0 seconds has already arrived, so the division is never by zero.
                    // At 0.5 s into a 2 s drag, t is 0.25.
                    double t = arrived ? 1.0 : elapsed / c.seconds;
                    touch(Type::TouchMoved, c.from + (c.to - c.from) * float(t));
                    if (arrived) phase_ = 2;
                } else {
                    touch(Type::TouchEnded, c.to);
                    advance();
                }
                return;
            case Kind::Back:
            case Kind::Wheel: {
                engine::InputEvent event;
                event.key = c.kind == Kind::Back ? engine::KeyCode::Back : c.event.key;
                event.type = Type::KeyPressed;
                target_.input(event);
                event.type = Type::KeyReleased;
                target_.input(event);
                advance();
                return;
            }
            case Kind::Screenshot:
                // Nothing more acts before the frame it captures is drawn.
                target_.screenshot(c.file);
                advance();
                return;
            case Kind::Quit:
                target_.quit();
                advance();
                return;
            case Kind::Touch:
            case Kind::Key: {
                engine::InputEvent event = c.event;
                event.time = now + c.at;
                target_.input(event);
                advance();
                continue;
            }
            case Kind::Frame:
                frameLength_ = c.seconds;
                // With frames 3, phase_ reaches 1, 2, then 3, and the third call moves on.
                if (++phase_ >= std::int64_t(c.frames)) advance();
                return;
        }
    }
}
