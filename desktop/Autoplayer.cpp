#include "desktop/Autoplayer.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <vector>

#include "app/LoadingScene.h"
#include "batting/Bowling.h"
#include "batting/DeliveryLayer.h"
#include "batting/GameNetPractice.h"
#include "batting/GamePlay.h"
#include "batting/NetPractice.h"
#include "batting/ShotTable.h"
#include "desktop/CareerAutoplay.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "screens/GameMenu.h"
#include "screens/GameOver.h"
#include "screens/QuickMatch.h"
#include "screens/QuickMatchDetails.h"
#include "screens/TossClass.h"
#include "screens/WinningScene.h"

namespace {

using engine::Vec2;

// A screen that shows nothing new for this long has stuck the player.
constexpr double kStuckSeconds = 60.0;
// A screen the mode has no step for may be passing (the loading scene); after this it is not.
constexpr double kUnknownScreenSeconds = 10.0;
// How long the reached screen stays up before the run ends.
constexpr double kFinishHold = 1.0;
// Where strokes and needle stops are touched: open grass, clear of every button.
constexpr Vec2 kStrokePoint{760, 330};
// A person's pause before pressing a panel's button.
constexpr double kReadPanel = 0.6;
// A person stops the needle with a little less scatter than they touch for a stroke.
constexpr double kNeedleShare = 0.8;
// A person lets the needle sweep this long before timing a pass.
constexpr double kNeedleSettle = 0.6;

// The tile order of a freshly built main menu; the second place is the centre.
constexpr int kFreshRing[] = {GameMenu::kQuickMatchTile, GameMenu::kT20Tile, GameMenu::kPracticeTile,
                              GameMenu::kWorldCupTile, GameMenu::kPromotedAppTile};

void collectButtons(engine::Node* node, std::vector<engine::MenuItemImage*>& out) {
    if (!node || !node->isVisible()) return;
    if (auto* item = dynamic_cast<engine::MenuItemImage*>(node); item && item->isEnabled()) out.push_back(item);
    for (const auto& child : node->children()) collectButtons(child.get(), out);
}

// The enabled, visible buttons under the node, in drawing order.
std::vector<engine::MenuItemImage*> buttonsIn(engine::Node* node) {
    std::vector<engine::MenuItemImage*> out;
    collectButtons(node, out);
    return out;
}

engine::MenuItemImage* buttonTagged(engine::Node* node, int tag) {
    for (engine::MenuItemImage* item : buttonsIn(node))
        if (item->tag() == tag) return item;
    return nullptr;
}

// A panel the scene never built (the help picture after the first match) is not shown.
bool shown(const engine::Node* node) {
    if (!node) return false;
    for (; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

std::string outcomeText(int code) {
    switch (code) {
        case -1: return "bowled";
        case -2: return "caught";
        case 0: return "dot ball";
        case 1: return "1 run";
        case 4: return "four";
        case 6: return "six";
        default: return std::to_string(code) + " runs";
    }
}

std::string score(int runs, int wickets) { return std::to_string(runs) + "/" + std::to_string(wickets); }

std::string teamName(const std::shared_ptr<TeamData>& team) { return team ? team->getTeamName() : std::string("?"); }

// --- the modes ------------------------------------------------------------------------------

void waitForLoading(Autoplayer& a) {
    a.on<LoadingScene>([](Autoplayer&, LoadingScene&) {});
}

void installQuick(Autoplayer& a) {
    waitForLoading(a);
    a.on<GameMenu>([](Autoplayer& a, GameMenu& menu) { Autoplayer::startMode(a, menu, GameMenu::kQuickMatchTile); });
    a.on<QuickMatch>([](Autoplayer& a, QuickMatch& picker) {
        if (a.stage() != 0 || a.onScreenFor() < 0.5) return;
        a.stage() = 1;
        // Any two of the fourteen sides may meet: each side steps on up to a whole turn.
        for (int steps = int(a.uniform(0, 14)); steps > 0; --steps) {
            a.tap({1216, 350});
            a.wait(0.2);
        }
        for (int steps = int(a.uniform(0, 14)); steps > 0; --steps) {
            a.tap({600, 350});
            a.wait(0.2);
        }
        a.wait(0.3);
        a.tap({965, 67});
        (void)picker;
    });
    a.on<QuickMatchDetails>([](Autoplayer& a, QuickMatchDetails& details) {
        if (a.stage() != 0 || a.onScreenFor() < 0.7) return;
        a.stage() = 1;
        // The length stays at its five overs; day or night is a coin flip.
        const QuickMatchDetails::View screen = details.view();
        if (a.chance(0.5) && screen.dayNightButton) {
            a.tapNode(*screen.dayNightButton);
            a.wait(0.3);
        }
        if (screen.playButton) a.tapNode(*screen.playButton);
    });
    a.on<TossClass>(Autoplayer::callToss);
    a.on<GamePlay>(Autoplayer::playMatch);
    a.on<GameOver>([](Autoplayer& a, GameOver& result) {
        if (a.stage() != 0 || a.onScreenFor() < 0.3) return;
        a.stage() = 1;
        Autoplayer::reportResult(a, result);
        a.finish();
    });
}

void installPractice(Autoplayer& a) {
    waitForLoading(a);
    a.on<GameMenu>([](Autoplayer& a, GameMenu& menu) { Autoplayer::startMode(a, menu, GameMenu::kPracticeTile); });
    a.on<NetPractice>([](Autoplayer& a, NetPractice&) {
        if (a.stage() != 0 || a.onScreenFor() < 0.5) return;
        a.stage() = 1;
        const bool batting = a.chance(0.5);
        a.say(std::string("practice: ") + (batting ? "batting" : "bowling") + " for " +
              std::to_string(a.settings().balls) + " balls");
        // The right half of the picture is the bat button, the left half the bowl button.
        a.tap(batting ? Vec2{840, 150} : Vec2{440, 150});
    });
    a.on<GameNetPractice>([](Autoplayer& a, GameNetPractice& nets) {
        if (a.stage() != 0) return;
        Autoplayer::playBall(a, nets);
        if (a.ballsPlayed() >= a.settings().balls) {
            a.stage() = 1;
            a.say("practice over: " + std::to_string(a.ballsPlayed()) + " balls, " +
                  score(nets.view().runs, nets.view().wickets));
            a.finish();
        }
    });
}

struct Mode {
    const char* name;
    void (*install)(Autoplayer&);
};

const Mode kModes[] = {
    {"quick", installQuick},
    {"practice", installPractice},
    {"worldcup", CareerAutoplay::installWorldCup},
    {"t20", CareerAutoplay::installT20},
};

const Mode* findMode(const std::string& name) {
    for (const Mode& mode : kModes)
        if (name == mode.name) return &mode;
    return nullptr;
}

}  // namespace

bool Autoplayer::hasMode(const std::string& mode) { return findMode(mode) != nullptr; }

Autoplayer::Autoplayer(Settings settings, Target target)
    : settings_(std::move(settings)), target_(std::move(target)), random_(settings_.seed ^ 0x5eedc0ffee15ULL) {
    if (const Mode* mode = findMode(settings_.mode)) mode->install(*this);
}

// --- the frame --------------------------------------------------------------------------------

void Autoplayer::frame(double now, double length) {
    now_ = now;
    frameLength_ = length;
    if (done_) return;
    if (finishing_) {
        if (now_ >= finishAt_) {
            done_ = true;
            if (target_.quit) target_.quit();
        }
        return;
    }

    engine::Layer* layer = runningLayer();
    if (layer && layer != current_.get()) arrive(layer);
    if (now_ - lastProgress_ > kStuckSeconds) {
        fail("nothing has happened on " + (current_ ? screenName(*current_) : std::string("the screen")) + " for " +
             std::to_string(int(kStuckSeconds)) + " s");
        return;
    }

    if (layer) {
        auto step = steps_.find(std::type_index(typeid(*layer)));
        if (step != steps_.end())
            step->second(*this, *layer);
        else if (onScreenFor() > kUnknownScreenSeconds) {
            fail("the " + settings_.mode + " player has no step for the screen " + screenName(*layer));
            return;
        }
    }
    advanceGesture();
}

engine::Layer* Autoplayer::runningLayer() const {
    engine::Scene* scene = engine::Director::instance().runningScene();
    // Between two screens nothing can be touched.
    if (!scene || dynamic_cast<engine::Transition*>(scene)) return nullptr;
    for (const auto& child : scene->children())
        if (auto* layer = dynamic_cast<engine::Layer*>(child.get())) return layer;
    return nullptr;
}

void Autoplayer::arrive(engine::Layer* layer) {
    // Held, so a later screen cannot take the same address and pass for this one.
    current_ = layer;
    arrived_ = now_;
    lastProgress_ = now_;
    stage_ = 0;
    gestures_.clear();
    if (auto* scene = dynamic_cast<DeliveryLayer*>(layer)) {
        ball_ = Ball{};
        tactics_ = nullptr;
        lastBalls_ = scene->view().balls;
        ballsPlayed_ = 0;
        playerRuns_ = 0;
        innings_[0] = innings_[1] = Innings{};
    }
}

std::string Autoplayer::screenName(const engine::Layer& layer) const {
    const char* mangled = typeid(layer).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? plain.get() : mangled;
}

// --- gestures ---------------------------------------------------------------------------------

void Autoplayer::tap(Vec2 at, std::optional<double> instant) {
    Gesture g{Gesture::Kind::Tap, at, at};
    g.instant = instant;
    gestures_.push_back(g);
}

void Autoplayer::tapNode(const engine::Node& node) {
    tap(node.convertToWorldSpace({node.contentSize().width / 2, node.contentSize().height / 2}));
}

void Autoplayer::drag(Vec2 from, Vec2 to, double seconds) {
    gestures_.push_back({Gesture::Kind::Drag, from, to, seconds});
}

void Autoplayer::pressBack() { gestures_.push_back({Gesture::Kind::Back, {}, {}}); }

void Autoplayer::wait(double seconds) { gestures_.push_back({Gesture::Kind::Wait, {}, {}, seconds}); }

void Autoplayer::touch(engine::InputEvent::Type type, Vec2 at, std::optional<double> instant) {
    engine::InputEvent event;
    event.type = type;
    event.location = at;
    event.time = instant;
    if (target_.input) target_.input(event);
}

void Autoplayer::advanceGesture() {
    if (gestures_.empty()) return;
    Gesture& g = gestures_.front();
    using Type = engine::InputEvent::Type;
    bool over = false;
    switch (g.kind) {
        case Gesture::Kind::Tap:
            if (g.phase == 0)
                touch(Type::TouchBegan, g.from, g.instant);
            else
                touch(Type::TouchEnded, g.from);
            over = ++g.phase == 2;
            break;
        case Gesture::Kind::Drag:
            if (g.phase == 0) {
                g.started = now_;
                touch(Type::TouchBegan, g.from);
                g.phase = 1;
            } else if (g.phase == 1) {
                const double t = g.seconds > 0 ? std::min(1.0, (now_ - g.started) / g.seconds) : 1.0;
                touch(Type::TouchMoved, g.from + (g.to - g.from) * float(t));
                if (t >= 1.0) g.phase = 2;
            } else {
                touch(Type::TouchEnded, g.to);
                over = true;
            }
            break;
        case Gesture::Kind::Back: {
            engine::InputEvent event;
            event.key = engine::KeyCode::Back;
            event.type = Type::KeyPressed;
            if (target_.input) target_.input(event);
            event.type = Type::KeyReleased;
            if (target_.input) target_.input(event);
            over = true;
            break;
        }
        case Gesture::Kind::Wait:
            if (g.phase == 0) {
                g.started = now_;
                g.phase = 1;
            }
            over = now_ - g.started + 1e-9 >= g.seconds;
            break;
    }
    if (over) gestures_.pop_front();
}

// --- what steps use ---------------------------------------------------------------------------

bool Autoplayer::chance(double p) { return uniform(0.0, 1.0) < p; }

double Autoplayer::uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }

// The sum of twelve uniform draws less six. The C++ libraries each make normal deviates their
// own way (and through log and cos, which differ in the last bit between maths libraries); this
// needs only exact arithmetic, so a seed plays the same in every build, the browser's included.
double Autoplayer::scatter(double sigma) {
    double sum = 0.0;
    for (int i = 0; i < 12; ++i) sum += double(random_() >> 11) * 0x1p-53;
    return (sum - 6.0) * sigma;
}

void Autoplayer::say(const std::string& line) {
    if (target_.out) *target_.out << line << std::endl;
}

void Autoplayer::finish() {
    finishing_ = true;
    finishAt_ = now_ + kFinishHold;
}

void Autoplayer::fail(const std::string& why) {
    if (target_.out) *target_.out << "autoplay failed: " << why << std::endl;
    failed_ = true;
    done_ = true;
    if (target_.quit) target_.quit();
}

// --- shared steps -----------------------------------------------------------------------------

void Autoplayer::startMode(Autoplayer& a, GameMenu&, int tileTag) {
    if (a.stage() != 0 || a.onScreenFor() < 0.5) return;
    a.stage() = 1;
    int place = 0;
    while (place < 5 && kFreshRing[place] != tileTag) ++place;
    // A swipe to the right brings the tile on the left of the centre in; one to the left the
    // tile on the right. Take the shorter way round.
    const int right = (1 - place + 5) % 5;
    const int left = (place - 1 + 5) % 5;
    for (int i = 0; i < std::min(right, left); ++i) {
        if (right <= left)
            a.drag({440, 150}, {840, 150}, 0.3);
        else
            a.drag({840, 150}, {440, 150}, 0.3);
        a.wait(0.4);
    }
    a.tap({607, 120});
}

void Autoplayer::callToss(Autoplayer& a, TossClass& toss) {
    const TossClass::View screen = toss.view();
    if (a.stage() == 0) {
        if (a.onScreenFor() < 0.6) return;
        engine::MenuItemImage* call = a.chance(0.5) ? screen.headsButton : screen.tailsButton;
        if (!call) return;
        a.stage() = 1;
        a.tapNode(*call);
        return;
    }
    if (a.stage() != 1 || !a.idle()) return;
    engine::Sprite* panel = screen.resultPanel.get();
    if (!panel || panel->opacity() < 255) return;
    std::vector<engine::MenuItemImage*> choices = buttonsIn(panel);
    if (choices.empty()) return;
    a.stage() = 2;
    engine::MenuItemImage* choice = choices[choices.size() > 1 && a.chance(0.5) ? 1 : 0];
    a.wait(kReadPanel);
    a.tapNode(*choice);
}

void Autoplayer::playMatch(Autoplayer& a, GamePlay& match) {
    a.countBall(match);
    if (!a.idle()) return;
    const GamePlay::View screen = match.view();
    if (shown(screen.helpPicture)) {
        if (std::vector<engine::MenuItemImage*> b = buttonsIn(screen.helpMenu); !b.empty()) {
            a.wait(kReadPanel);
            a.tapNode(*b.front());
        }
        return;
    }
    if (shown(screen.overPanel)) {
        if (engine::MenuItemImage* next = buttonTagged(screen.overPanel, GamePlay::kContinue)) {
            a.wait(kReadPanel);
            a.tapNode(*next);
        }
        return;
    }
    if (shown(screen.inningsPanel)) {
        if (std::vector<engine::MenuItemImage*> b = buttonsIn(screen.inningsPanel); !b.empty()) {
            a.wait(kReadPanel);
            a.tapNode(*b.front());
        }
        return;
    }
    playBall(a, match);
}

void Autoplayer::playBall(Autoplayer& a, DeliveryLayer& scene) {
    a.countBall(scene);
    const DeliveryLayer::View state = scene.view();
    if (!state.armed || !scene.currentDelivery() || !shown(state.ball)) return;
    a.ballKind_ = scene.currentDelivery()->difficulty();
    if (!a.ball_.planned) a.planBall(scene);
    if (a.ball_.touched) return;
    if (state.batting)
        a.bat(scene);
    else
        a.bowl(scene);
}

void Autoplayer::reportResult(Autoplayer& a, GameOver& result) {
    const std::shared_ptr<Match>& match = result.view().match;
    if (!match) return;
    std::string line = "result: ";
    switch (result.view().result) {
        case GameOver::Result::Win: line += teamName(match->getTeamA()) + " won"; break;
        case GameOver::Result::Loss: line += teamName(match->getTeamB()) + " won"; break;
        case GameOver::Result::Tie: line += "a tie"; break;
    }
    for (const Innings& innings : a.innings_) {
        if (innings.side.empty()) continue;
        line += "; " + innings.side + (innings.player ? " (you) " : " ") + score(innings.runs, innings.wickets) +
                " in " + std::to_string(innings.balls / 6) + "." + std::to_string(innings.balls % 6) + " overs";
    }
    a.say(line);
    a.say("your runs: " + std::to_string(a.playerRuns()));
}

// --- one ball ---------------------------------------------------------------------------------

void Autoplayer::countBall(DeliveryLayer& scene) {
    const DeliveryLayer::View state = scene.view();
    const int balls = state.balls;
    if (balls == lastBalls_) return;
    const bool counted = balls == lastBalls_ + 1;
    lastBalls_ = balls;
    ball_ = Ball{};
    progressed();
    // The count also drops to 0 when the innings change: that is no ball.
    if (!counted) return;

    ++ballsPlayed_;
    const int code = state.lastOutcome;
    const bool player = state.batting;
    if (player && code > 0) playerRuns_ += code;

    auto* match = dynamic_cast<GamePlay*>(&scene);
    std::string side = player ? "you" : "the nets' batsman";
    std::string where = "ball " + std::to_string(balls);
    if (match) {
        const std::shared_ptr<Match>& record = match->view().match;
        side = teamName(player ? record->getTeamA() : record->getTeamB());
        const int index = match->view().secondInnings ? 1 : 0;
        innings_[index] = {side, player, state.runs, state.wickets, balls};
        where = std::string(index ? "2nd" : "1st") + " innings " + std::to_string((balls - 1) / 6) + "." +
                std::to_string((balls - 1) % 6 + 1);
    }
    const std::string batting = match && player ? side + " (you)" : side;
    say(where + ": " + batting + " batting, " + outcomeText(code) + " -> " + score(state.runs, state.wickets) +
        (ballKind_.empty() ? "" : " (" + ballKind_ + " ball)"));
}

double Autoplayer::strokeSigma() const {
    const double s = settings_.skill;
    return 0.090 * (1.0 - s) + 0.015 * s;
}

const BalanceModel::Tactics& Autoplayer::tactics(DeliveryLayer& scene) {
    if (!tactics_) {
        int level = GameNetPractice::kPracticeLevel;
        int balls = GameNetPractice::kPracticeBalls;
        if (auto* match = dynamic_cast<GamePlay*>(&scene)) {
            const GamePlay::View plan = match->view();
            level = plan.planLevel;
            balls = plan.totalBalls;
        }
        // The deliveries never change while the game runs: their tables are made once. The aims
        // depend on the strength only through the planner's mix, so matches of one mix and
        // length share them.
        if (!model_) model_ = std::make_unique<BalanceModel>();
        const auto key = std::make_pair(BalanceModel::deliveryMix(level), balls);
        auto found = tacticsByPlan_.find(key);
        if (found == tacticsByPlan_.end()) {
            const BalanceModel::Person person{"built-in player", strokeSigma(), kNeedleShare * strokeSigma()};
            found = tacticsByPlan_.emplace(key, model_->tacticsFor(person, level, balls)).first;
        }
        tactics_ = &found->second;
    }
    return *tactics_;
}

void Autoplayer::planBall(DeliveryLayer& scene) {
    const Bowling& delivery = *scene.currentDelivery();
    ball_.planned = true;
    ball_.armedSince = now_;
    const float full = delivery.getBallAtrribute("ballTimeFull");
    const bool random = settings_.skill <= 0.0f;
    const DeliveryLayer::View state = scene.view();
    if (!state.batting) {
        if (random)
            ball_.stopAfter = uniform(0.1, 2.0 * std::max(0.2f, full));
        else {
            ball_.error = scatter(kNeedleShare * strokeSigma());
            const BalanceModel::Tactics& aims = tactics(scene);
            ball_.needleAim = aims.needleAim(BalanceModel::difficultyIndex(delivery.difficulty()),
                                             aims.inningsBalls - state.balls, BalanceModel::kWickets - state.wickets);
        }
        return;
    }
    if (random) {
        // A guess anywhere from the release to a little after the ball has passed.
        ball_.strokeAt = uniform(0.0, 1.15 * std::max(0.2f, full));
        return;
    }
    const int difficulty = BalanceModel::difficultyIndex(delivery.difficulty());
    ball_.strokeAt = tactics(scene).aim[std::size_t(difficulty)] + scatter(strokeSigma());
}

// A touch for an instant is made in the frame it falls in, at that instant (or at the frame's
// start, when the instant has passed already).
void Autoplayer::bat(DeliveryLayer& scene) {
    const double at = scene.releaseInstant() + ball_.strokeAt;
    if (at > frameEnd()) return;
    ball_.touched = true;
    tap(kStrokePoint, std::max(at, now_));
}

void Autoplayer::bowl(DeliveryLayer& scene) {
    const DeliveryLayer::View dial = scene.view();
    engine::Sprite* needle = dial.needle;
    engine::Sprite* bar = dial.dialBar;
    if (!needle || !bar) return;
    const float offset = needle->position().x - dial.dialLeft;
    const float previous = ball_.lastNeedle;
    ball_.lastNeedle = offset;

    bool stop = false;
    if (settings_.skill <= 0.0f) {
        ball_.stopAt = ball_.armedSince + ball_.stopAfter;
        stop = frameEnd() >= ball_.stopAt;
    } else if (ball_.stopAt >= 0) {
        stop = frameEnd() >= ball_.stopAt;
    } else if (previous >= 0 && offset != previous) {
        // Now the needle's way is known: when does it next pass the offset aimed at, a little
        // while after it started, as a person waits for a pass to time?
        const Bowling& delivery = *scene.currentDelivery();
        const double width = bar->contentSize().width * bar->scaleX();
        const double speed = width / delivery.getBallAtrribute("ballTimeFull");
        const double aim = ball_.needleAim;
        double x = offset, ahead = 0;
        bool right = offset > previous;
        for (int legs = 0; legs < 8 && ball_.stopAt < 0; ++legs) {
            if (right ? aim >= x : aim <= x) {
                const double t = ahead + std::abs(aim - x) / speed;
                if (now_ + t >= ball_.armedSince + kNeedleSettle) ball_.stopAt = now_ + t + ball_.error;
            }
            const double end = right ? width : 0.0;
            ahead += std::abs(end - x) / speed;
            x = end;
            right = !right;
        }
        stop = ball_.stopAt >= 0 && frameEnd() >= ball_.stopAt;
    }
    if (!stop) return;
    ball_.touched = true;
    tap(kStrokePoint, std::max(ball_.stopAt, now_));
}
