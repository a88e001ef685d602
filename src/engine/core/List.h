#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace Engine {

/// A vector with an identity: the list that records hold, pools hand out and scripts change in place.
template <class T>
class List final : public Object, public std::vector<T> {
public:
    List() = default;
    explicit List(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

}  // namespace Engine
