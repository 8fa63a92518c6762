// FixturePages: one page of a career fixture picker (World Cup and T20): the panel, its title,
// the opponent's kit picture, flag or crest and name, the two strength bars (tags 1 and 2) and
// a lock over the panel.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

class FixturePages {
public:
    // Where a page's children stand, in page coordinates.
    struct Layout {
        engine::Size size;
        engine::Vec2 panel;  // the panel, and the lock over it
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

    // One page standing on `panel`.
    static Page buildPage(const Layout& layout, engine::RefPtr<engine::Sprite> panel, const Opponent& opponent);
};
