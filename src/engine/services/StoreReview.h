#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "engine/core/Facility.h"

#include <string>

namespace Engine {

enum class ReviewError { None, StoreNotFound, RequestFailed, LaunchFailed };
BOOST_DESCRIBE_ENUM(ReviewError, None, StoreNotFound, RequestFailed, LaunchFailed)

/// The store's permission to show its review flow once.
struct ReviewTicket {
    std::string id;
};

/// The store's in-app review flow. Every callback comes in a later frame.
class StoreReview : public Facility<StoreReview> {
public:
    virtual ~StoreReview() = default;

    /// The ticket is good only with `ReviewError::None`.
    virtual void RequestFlow(Delegate<void(ReviewError, const ReviewTicket&)> onAnswered) = 0;

    /// The store does not say whether the player rated.
    virtual void LaunchFlow(const ReviewTicket& ticket, Delegate<void(ReviewError)> onFinished) = 0;
};

} // namespace Engine
