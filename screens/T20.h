// T20: the T20 league team picker. The team carousel over the league's eight franchises
// (T20Career), each with its kit and badge, laid out on fractions of the visible size. Begin starts the league with the
// franchise on show and opens its fixture picker.
#pragma once

#include "career/CareerShape.h"
#include "screens/TeamCarousel.h"

class T20 : public TeamCarousel {
public:
    static engine::RefPtr<engine::Scene> scene();

    T20() : TeamCarousel(CareerShape::kT20Franchises) {}
    bool init() override;
    void playClicked(engine::Ref* sender) override;
};
