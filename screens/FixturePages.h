// FixturePages: the page view of a career fixture picker (World Cup and T20) and its pages.
// The view pops in from scale 0.2 and turns a page on a drag of more than 40 points; its bring
// it on and back buttons ride on it, so they pop in with it and stay put while the pages turn.
// Each page holds the panel, its title, the opponent's kit picture, flag or crest and name,
// the two strength bars (tags 1 and 2) and a lock over the panel.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/PageView.h"

class FixturePages {
public:
    // Where a page's children stand, in page coordinates.
    struct Layout {
        engine::Size size;
        engine::Vec2 panel;    // the panel, and the lock over it
        engine::Vec2 title;
        engine::Vec2 name;     // the opponent's name, under the bars
        engine::Vec2 picture;  // the opponent's kit, scale 1.5
        engine::Vec2 flag;     // the opponent's flag or crest, scale 1.45
        float barX = 0;
        float battingY = 0;
        float bowlingY = 0;
    };
    struct Opponent {
        std::string title;  // none when empty
        std::string name;
        std::string pictureFrame;
        std::string flagFrame;
        float batting = 0;
        float bowling = 0;
        bool locked = false;
        int tag = 0;
    };
    struct Page {
        engine::RefPtr<engine::Node> node;
        engine::RefPtr<engine::Sprite> picture;
        engine::RefPtr<engine::Sprite> flag;
        engine::RefPtr<engine::Sprite> lock;
        engine::RefPtr<engine::Label> name;
    };

    // The view, not yet shown: centred at `at`, `size` large, at scale 0.2.
    static engine::RefPtr<engine::PageView> createView(engine::Size size, engine::Vec2 at);
    // One page standing on `panel`.
    static Page buildPage(const Layout& layout, engine::RefPtr<engine::Sprite> panel, const Opponent& opponent);
    // Pops the view in on `page` and adds it to the layer at z 3.
    static void show(engine::Node* layer, engine::PageView* view, int page, engine::PageView::Listener listener);
    struct Buttons {
        engine::RefPtr<engine::MenuItemImage> play;
        engine::RefPtr<engine::MenuItemImage> back;
    };
    // "bringiton.png" and "back_btn.png" on the view.
    static Buttons addButtons(engine::PageView* view, engine::Vec2 playAt, engine::MenuItemImage::Callback play,
                              engine::Vec2 backAt, engine::MenuItemImage::Callback back);
};
