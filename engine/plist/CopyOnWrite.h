// CopyOnWrite: one container shared by every copy until one of them is written, so copying a
// document costs a pointer, not the document. Reading never copies; the first write to a
// container that others share gives the writer its own.
//
// A writer may keep what a write handed out (a reference, an iterator) and write through it
// later, so a holder that has been written gives each later copy a container of its own.
// Moving a holder or assigning to it ends that: references taken before a move are not to be
// written through once the moved-to holder has been copied.
#pragma once

#include <memory>
#include <utility>

namespace engine {

template <class Container>
class CopyOnWrite {
public:
    CopyOnWrite() = default;
    explicit CopyOnWrite(Container c) : shared_(std::make_shared<Container>(std::move(c))) {}

    CopyOnWrite(const CopyOnWrite& o) : shared_(o.shareable()) {}
    CopyOnWrite(CopyOnWrite&& o) noexcept : shared_(std::move(o.shared_)) { o.written_ = false; }
    CopyOnWrite& operator=(const CopyOnWrite& o) {
        if (this != &o) {
            shared_ = o.shareable();
            written_ = false;
        }
        return *this;
    }
    CopyOnWrite& operator=(CopyOnWrite&& o) noexcept {
        if (this != &o) {
            // o may live inside the container this holder lets go of.
            std::shared_ptr<Container> taken = std::move(o.shared_);
            o.written_ = false;
            shared_ = std::move(taken);
            written_ = false;
        }
        return *this;
    }

    const Container& read() const { return shared_ ? *shared_ : empty(); }

    // The holder's own container, ready to be changed.
    Container& write() {
        if (!shared_)
            shared_ = std::make_shared<Container>();
        else if (shared_.use_count() > 1)
            shared_ = std::make_shared<Container>(*shared_);
        written_ = true;
        return *shared_;
    }

    bool sameAs(const CopyOnWrite& o) const { return shared_ == o.shared_; }

    void swap(CopyOnWrite& o) noexcept {
        shared_.swap(o.shared_);
        std::swap(written_, o.written_);
    }

private:
    std::shared_ptr<Container> shareable() const {
        if (written_ && shared_) return std::make_shared<Container>(*shared_);
        return shared_;
    }

    static const Container& empty() {
        static const Container none;
        return none;
    }

    std::shared_ptr<Container> shared_;
    bool written_ = false;  // something handed out by a write may still change the container
};

}  // namespace engine
