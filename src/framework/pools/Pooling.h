#pragma once

#include "engine/core/Log.h"
#include "framework/pools/Prefab.h"

#include <algorithm>
#include <vector>

namespace Quorin {

/// The rows of a list that binds them anew at every refresh: `Get(i, n)` for each of the n entries, then `Release(n)`.
/// An item is either in use and active, or free and inactive.
template <class T>
class Pooling {
public:
    bool IsValid() const { return static_cast<bool>(prefab); }

    /// The number of items in use.
    int Count() const { return static_cast<int>(_inUse.size()); }

    /// Without a parent, the earlier one stays.
    template <Core::Prefab Handle>
    void Set(const Handle& source, Engine::Ref<Engine::Object> under) {
        prefab = source ? &*source : nullptr;
        if (under) {
            parent = under;
        }
    }

    /// The first free item, or else a new one, becomes the last in use. Without a template it logs and answers none.
    Engine::Ref<T> Get() {
        if (!IsValid()) {
            Engine::Log::Error("Pooling Object: Prefab NULL");
            return nullptr;
        }
        const Engine::Ref<T> item = TakeOrMake();
        _inUse.push_back(item);
        item->GetObject().SetActive(true);
        return item;
    }

    /// Row `idx` of a list of `from` rows: the item in use there, or else another one. A `from` of -1 only looks up.
    Engine::Ref<T> Get(int idx, int from) {
        if ((from == -1 || idx < from) && idx < Count()) {
            return InUse(idx);
        }
        if (from != -1) {
            return Get();
        }
        Engine::Log::Error("Pooling Object: Prefab NULL: {}", idx);
        return nullptr;
    }

    /// The item is reused after the other free ones. Releasing it twice is harmless.
    void Release(T& po) {
        const Engine::Ref<T> item(po);
        po.GetObject().SetActive(false);
        std::erase(_inUse, item);
        if (std::ranges::find(_unUse, item) == _unUse.end()) {
            _unUse.push_back(item);
        }
    }

    /// Frees the items in use from this position on. They are reused before the other free ones, the last one first.
    void Release(int from) {
        while (from < Count()) {
            const Engine::Ref<T> item = InUse(from);
            _inUse.erase(_inUse.begin() + from);
            if (item) {
                item->GetObject().SetActive(false);
                _unUse.insert(_unUse.begin(), item);
            }
        }
    }

    /// Destroys every item, free or in use.
    void Clear() {
        for (Items* items : {&_unUse, &_inUse}) {
            for (const Engine::Ref<T>& item : std::exchange(*items, {})) {
                if (item) {
                    Engine::Destroy(item->GetObject());
                }
            }
        }
    }

private:
    using Items = std::vector<Engine::Ref<T>>;

    Engine::Ref<T> InUse(int position) const {
        if (position < 0) {
            Engine::Fail("a list of {} has no position {}", Engine::TypeName<T>(), position);
        }
        return _inUse[position];
    }

    Engine::Ref<T> TakeOrMake() {
        std::erase(_unUse, nullptr);
        if (_unUse.empty()) {
            return Engine::Instantiate(*prefab, {.parent = parent.Get()});
        }
        const Engine::Ref<T> item = _unUse.front();
        _unUse.erase(_unUse.begin());
        return item;
    }

    Items _unUse;
    Items _inUse;
    Engine::Ref<const T> prefab;
    Engine::Ref<Engine::Object> parent;
};

} // namespace Quorin
