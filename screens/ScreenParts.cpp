/*
 * Builds small pieces of user interface from engine nodes, so that several screens share one look.
 * The functions keep no state between calls; where a layer, menu or parent is passed in, it takes
 * the new node as its child. Missing pictures are met in two ways: frameSprite and fileSprite give
 * an empty sprite, while addButton gives null, which its callers must check. The key and arrow
 * helpers turn key codes and tagged senders into a callback, a button press or a step.
 */
#include "screens/ScreenParts.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/director/EventListener.h"

namespace ScreenParts {

using engine::RefPtr;
using engine::Sprite;
using engine::Vec2;

void playClick(const char* file) { engine::Audio::instance().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

RefPtr<Sprite> frameSprite(const std::string& name) {
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : Sprite::create();
}

RefPtr<Sprite> fileSprite(const std::string& file) {
    RefPtr<Sprite> sprite = Sprite::create(file);
    return sprite ? sprite : Sprite::create();
}

RefPtr<engine::MenuItemImage> addButton(const char* normal, const char* pressed, Vec2 at,
                                        engine::MenuItemImage::Callback callback, engine::Menu* menu) {
    auto item = engine::MenuItemImage::createWithSpriteFrameNames(normal, pressed, std::move(callback));
    if (!item) return item;
    item->setPosition(at);
    menu->addChild(item);
    return item;
}

// One picture serves both directions, so only the previous arrow is turned. Both buttons get the
// same callback, and their tags are what lets it tell them apart.
void addArrows(engine::Menu* menu, Vec2 previousAt, int previousTag, Vec2 nextAt, int nextTag,
               const engine::MenuItemImage::Callback& callback) {
    if (auto previous = addButton("arrow.png", "arrow.png", previousAt, callback, menu)) {
        previous->setTag(previousTag);
        previous->setRotationSkewY(-180.0f);
    }
    if (auto next = addButton("arrow.png", "arrow.png", nextAt, callback, menu)) next->setTag(nextTag);
}

// Returns the panel hidden and without a parent: the caller adds it to a layer and shows it when
// the question is asked. The panel's scale applies to everything inside it, so the inner copy
// appears at 1.5 x 0.6 = 0.9 of its picture's size.
RefPtr<Sprite> dialog(const std::string& question, float questionY, float questionScale,
                      RefPtr<engine::MenuItemImage> left, RefPtr<engine::MenuItemImage> right) {
    RefPtr<Sprite> panel = frameSprite("pausepanal.png");
    panel->setPosition(640.0f, 360.0f);
    panel->setScale(1.5f);
    panel->setVisible(false);

    RefPtr<Sprite> inner = frameSprite("pausepanal.png");
    inner->setPosition(493.0f, 250.0f);
    inner->setScale(0.6f);
    panel->addChild(inner, 4);
    RefPtr<engine::Label> label = engine::Label::createWithTTF(question, "fonts/Teko-Regular.ttf", 42.0f);
    label->setPosition(489.0f, questionY);
    label->setScale(questionScale);
    panel->addChild(label, 4);

    RefPtr<engine::Menu> menu = engine::Menu::create();
    menu->setPosition(0.0f, 0.0f);
    // At half size the buttons stand inside the inner panel, whose edges are 79 and 74 from
    // their places.
    for (auto& item : {left, right}) {
        // A button whose picture was missing arrives as null; the dialog is then built with the
        // other one alone.
        if (!item) continue;
        item->setScale(0.5f);
        menu->addChild(item);
    }
    panel->addChild(menu, 4);
    return panel;
}

void addPopInBackground(engine::Node* layer, const char* file, Vec2 at) {
    RefPtr<Sprite> background = Sprite::create(file);
    if (!background) return;
    background->setPosition(at);
    background->setScale(1.5f);
    background->runAction(engine::ScaleTo::create(0.2f, 1.0f));
    layer->addChild(background, 0);
}

RefPtr<Sprite> addStrengthBar(engine::Node* parent, Vec2 at, float strength) {
    RefPtr<Sprite> bar = frameSprite("sickbar.png");
    bar->setPosition(at);
    // Anchored at the middle of its left edge, the bar keeps that edge at `at` and stretches only
    // to the right: strength 0.5 gives half the picture's width. The value is not clamped, so
    // callers must keep it in range.
    bar->setAnchorPoint({0.0f, 0.5f});
    bar->setScaleX(strength);
    parent->addChild(bar);
    return bar;
}

RefPtr<engine::Label> addTeamName(engine::Node* parent, Vec2 at, const std::string& name) {
    RefPtr<engine::Label> label = engine::Label::createWithTTF(name, "fonts/Teko-Regular.ttf", 42);
    label->setTextColor(engine::Color(22, 46, 84));
    label->setPosition(at);
    parent->addChild(label, 1);
    return label;
}

RefPtr<engine::Label> flashLevelLocked(engine::Node* layer, Vec2 at) {
    RefPtr<engine::Label> message = engine::Label::createWithTTF("LEVEL LOCKED", "fonts/Teko-Regular.ttf", 42);
    message->setTextColor(engine::Color::black());
    message->setScale(2.0f);
    message->setPosition(at);
    // Starts invisible, so the label does not show at full strength before the 0.2 second fade-in;
    // the fade-out then takes 1 second.
    message->setOpacity(0);
    layer->addChild(message, 50);
    message->runAction(engine::Sequence::create(engine::FadeIn::create(0.2f), engine::FadeOut::create(1.0f)));
    return message;
}

// The listener keeps the callback, so whatever it captures must live as long as the layer can
// still receive keys.
void listenForBackKey(engine::Node* layer, std::function<void()> onBack) {
    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [onBack = std::move(onBack)](engine::KeyCode key) {
        if (key == engine::KeyCode::Back) onBack();
    };
    layer->addEventListener(keys);
}

bool answerDialogKey(engine::KeyCode key, const engine::Node* dialog, engine::MenuItemImage* cancel,
                     engine::MenuItemImage* defaultButton) {
    // False leaves the key to the caller. A dialog taken off its layer may still be marked
    // visible, hence the separate test for a parent.
    if (!dialog || !dialog->isVisible() || !dialog->parent()) return false;
    engine::MenuItemImage* button = key == engine::KeyCode::Back    ? cancel
                                    : key == engine::KeyCode::Enter ? defaultButton
                                                                    : nullptr;
    if (!button) return false;
    button->activate();
    return true;
}

void addKeysHelp(engine::Node* helpPicture) {
    struct Line {
        const char* text;
        Vec2 at;
        float size;
        engine::Color color;
    };
    const engine::Color ink(22, 46, 84);
    const Line kLines[] = {
        {"OR PRESS SPACE OR ENTER", {335, 114}, 30, ink},
        {"OR PRESS SPACE OR ENTER", {945, 114}, 30, ink},
        {"KEYS:   P PAUSES AND RESUMES    ESC GOES BACK    ARROWS OR WHEEL TURN THE MENU    F11 FULL SCREEN",
         {640, 612},
         28,
         engine::Color::white()},
    };
    for (const Line& line : kLines) {
        RefPtr<engine::Label> label = engine::Label::createWithTTF(line.text, "fonts/Teko-Regular.ttf", line.size);
        label->setTextColor(line.color);
        label->setPosition(line.at);
        helpPicture->addChild(label, 1);
    }
}

int arrowDirection(engine::Ref* sender, int previousTag, int nextTag) {
    // The cast gives null for a null sender as well as for one that is not a node, and both mean
    // no step. With tags 3 and 4, a sender tagged 4 gives +1.
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return 0;
    if (node->tag() == previousTag) return -1;
    return node->tag() == nextTag ? +1 : 0;
}

}  // namespace ScreenParts
