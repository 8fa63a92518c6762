// Intrusive reference counting: Ref is the base of every shared engine object, RefPtr<T> owns
// one reference. "retain" and "release" map onto taking and dropping a RefPtr.
#pragma once

#include <cassert>
#include <cstdint>
#include <utility>

#include "engine/base/SmallObjectPool.h"

namespace engine {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;
    // Engine objects live in the small-object pool (the size given to delete is the most
    // derived object's, through the virtual destructor).
    static void* operator new(std::size_t size) { return poolAllocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { poolFree(block, size); }

    void retain() { ++refs_; }
    void release() {
        assert(refs_ > 0);
        if (--refs_ == 0) delete this;
    }
    std::uint32_t referenceCount() const { return refs_; }

private:
    std::uint32_t refs_ = 0;
};

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(static_cast<T*>(o.get())) {}
    ~RefPtr() {
        if (p_) p_->release();
    }

    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }
    void reset() { *this = RefPtr(); }

private:
    T* p_ = nullptr;
};

// Allocates a T and hands it straight to reference counting.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace engine
