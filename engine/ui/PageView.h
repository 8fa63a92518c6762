// PageView: a row of pages, each the size of the view, shown one at a time in the view's
// clipped area. A horizontal drag moves the pages with the finger; on release, a drag longer
// than the scroll threshold turns one page in the drag's direction (when there is one) and a
// shorter one springs back. scrollToPage glides to a page; a request outside the pages is
// ignored. The current page index changes as soon as a turn is decided; the turning event
// reaches the listener once the pages come to rest on a page other than the one they last
// rested on. Children added with addChild (not addPage) sit on the view and do not scroll.
// It claims touches that begin on its area while shown, through a one-by-one listener that
// swallows them unless told otherwise.
#pragma once

#include <functional>
#include <vector>

#include "engine/director/EventListener.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollMotion.h"

namespace engine {

class PageView : public Node {
public:
    enum class EventType { Turning = 0 };
    using Listener = std::function<void(Ref* sender, EventType type)>;

    static RefPtr<PageView> create() { return makeRef<PageView>(); }
    PageView();

    // Pages take the view's size and line up left to right in the order they are added.
    void addPage(RefPtr<Node> page);
    std::size_t pageCount() const { return pages_.size(); }
    Node* page(std::size_t index) const;
    void setContentSize(Size size) override;

    // Glides to the page; an index outside 0..pageCount()-1 is ignored.
    void scrollToPage(int index);
    int currentPageIndex() const { return current_; }

    // Drag length (points, along x) a release must exceed to turn the page; by default half
    // the view's width.
    void setCustomScrollThreshold(float points) { threshold_ = points; }
    float customScrollThreshold() const;
    void setSwallowTouches(bool swallow) { listener_->swallowTouches = swallow; }
    void addEventListener(Listener listener) { pageListener_ = std::move(listener); }
    using Node::addEventListener;

    bool isGliding() const { return motion_.isActive(); }

    void update(float dt) override;
    void visit(Renderer& renderer, const Affine& parentWorld, float parentAlpha) override;

private:
    float restX(int index) const { return -float(index) * contentSize().width; }
    void glideTo(int index);
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);

    RefPtr<Node> strip_;  // holds the pages side by side; its x scrolls
    std::vector<RefPtr<Node>> pages_;
    RefPtr<TouchListenerOneByOne> listener_;
    Listener pageListener_;
    float threshold_ = -1;
    int current_ = 0;
    int rested_ = 0;  // the page the strip last came to rest on
    int touchId_ = -1;
    ScrollMotion motion_;
};

}  // namespace engine
