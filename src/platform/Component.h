#pragma once

#include <algorithm>
#include <vector>

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// A component belongs to its owner and is freed with it, unless it is freed
// by hand first, in which case it leaves its owner's list.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner) : owner(owner)
    {
        if (owner)
            owner->owned.push_back(this);
    }
    ~TComponent() override
    {
        // Free in reverse order of creation, as the components may refer to
        // the ones created before them.
        while (!owned.empty()) {
            TComponent* last = owned.back();
            owned.pop_back();
            last->owner = nullptr;
            delete last;
        }
        if (owner)
            std::erase(owner->owned, this);
    }

    TComponent* Owner() const { return owner; }

private:
    TComponent* owner;
    std::vector<TComponent*> owned;
};
