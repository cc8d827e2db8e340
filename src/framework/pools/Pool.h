#pragma once

#include "engine/core/Facility.h"

#include <memory>
#include <vector>

namespace Core {

/// The process-wide free list of one class of plain objects. It resets nothing.
template <class T>
class Pool {
public:
    /// The instance that was released last, or else a new one.
    static std::unique_ptr<T> Get() {
        std::vector<std::unique_ptr<T>>& free = FreeList::Get()._objectPool;
        if (free.empty()) {
            return std::make_unique<T>();
        }
        std::unique_ptr<T> element = std::move(free.back());
        free.pop_back();
        return element;
    }

    static void Release(std::unique_ptr<T> element) {
        if (element) {
            FreeList::Get()._objectPool.push_back(std::move(element));
        }
    }

private:
    struct FreeList : Engine::Facility<FreeList> {
        std::vector<std::unique_ptr<T>> _objectPool;
    };
};

} // namespace Core
