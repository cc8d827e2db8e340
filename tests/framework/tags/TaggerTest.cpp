/*
 * Checks that a Tagger keeps each tag once, in the order of first adding, and matches case
 * exactly. Removing an absent tag does nothing.
 */
#include "framework/tags/Tagger.h"

#include <gmock/gmock.h>

namespace {

using Tags = std::vector<std::string>;

TEST(TaggerTest, Tags_AreKeptOnceAndComparedExactly) {
    Core::Tagger tagger(Tags{"Actor", "Fence", "Actor"});
    tagger.AddTag("Fence");
    tagger.AddTag("Ally");
    tagger.RemoveTag("Actor");
    tagger.RemoveTag("Boss");
    EXPECT_EQ(tagger.Tags(), (Tags{"Fence", "Ally"}));

    EXPECT_TRUE(tagger.HasTags(Tags{"Ally", "Fence"}));
    EXPECT_FALSE(tagger.HasTags(Tags{"Ally", "fence"}));
    EXPECT_TRUE(tagger.HasAnyOfTags(Tags{"Boss", "Ally"}));
    // An empty list is contained in any set, but offers nothing to match.
    EXPECT_TRUE(tagger.HasTags({}));
    EXPECT_FALSE(tagger.HasAnyOfTags({}));
}

} // namespace
