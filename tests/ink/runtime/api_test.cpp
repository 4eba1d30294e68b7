#include <gtest/gtest.h>
#include "ink/story.h"

TEST(StoryLoad, EmptyTextIsALoadError) {
    EXPECT_THROW(ink::Story(""), ink::LoadError);
}
