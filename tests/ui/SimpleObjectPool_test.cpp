/*
 * Checks that a pool builds objects from a template, lends them to a list and takes them back for
 * reuse. The fixture loads a canvas with two pools that share one build function and an empty list
 * object. Spawning puts objects under the list and records them in the items vector;
 * RemoveOldSetup sends them back and empties that vector. The build function counts its calls,
 * which lets the tests tell a reused object from a new one.
 */
#include "ui/SimpleObjectPool.h"

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "support/UiScreen.h"

namespace {

struct Record {
    std::string label;
};

// Keeps the label of the last record it was given, so a test can read back which record reached
// which object.
class ItemHolder : public engine::Component, public ui::IPooledItem<Record> {
public:
    void Setup(const Record& data) override { label = data.label; }
    std::string label;
};

// Outlives a single test because BuildItem is a free function that cannot reach the fixture, so
// SetUp has to zero it.
int copiesMade = 0;

void BuildItem(engine::GameObject& root) {
    ++copiesMade;
    root.AddComponent<ItemHolder>();
}

class SimpleObjectPoolTest : public ui_testing::UiScreenTest {
protected:
    void SetUp() override {
        copiesMade = 0;
        Load([](engine::GameObject& canvas) {
            canvas.CreateChild("Pool").AddComponent<ui::SimpleObjectPool>().template_ = BuildItem;
            canvas.CreateChild("OtherPool").AddComponent<ui::SimpleObjectPool>().template_ =
                BuildItem;
            canvas.CreateChild("List");
        });
        pool = &Get<ui::SimpleObjectPool>("Canvas/Pool");
        list = &Object("Canvas/List");
    }
    ui::SimpleObjectPool* pool = nullptr;
    engine::GameObject* list = nullptr;
    std::vector<engine::GameObject*> items;
};

TEST_F(SimpleObjectPoolTest, ReturnedObjectsAreParkedInactiveAndHandedOutAgainLastInFirstOut) {
    pool->SpawnObject(items, 4, *list);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(list->childCount(), 4u);
    EXPECT_TRUE(items[0]->activeInHierarchy());
    const std::vector<engine::GameObject*> first = items;

    pool->RemoveOldSetup(items);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(list->childCount(), 0u);
    EXPECT_EQ(Object("Canvas/Pool").childCount(), 4u);
    EXPECT_FALSE(first[0]->activeSelf());

    pool->SpawnObject(items, 2, *list);
    // Six objects have been handed out by now, but the last two were parked ones, so the count
    // stays at four.
    EXPECT_EQ(copiesMade, 4);
    // first[3] went in last and therefore comes out first, followed by first[2].
    EXPECT_EQ(items, (std::vector<engine::GameObject*>{first[3], first[2]}));
    EXPECT_EQ(items[0]->parent(), list);
    EXPECT_TRUE(items[0]->activeInHierarchy());
}

TEST_F(SimpleObjectPoolTest, AnObjectFromAnotherPoolIsDestroyedWithAWarningNamingIt) {
    auto& other = Get<ui::SimpleObjectPool>("Canvas/OtherPool");
    engine::GameObject& stranger = other.GetObject();
    stranger.SetName("AnswerButton");
    std::vector<std::string> warnings;
    // The sink writes to a local vector, so the previous one goes back in before that vector goes
    // out of scope.
    const auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    pool->ReturnObject(stranger);
    engine::Log::SetSink(previous);
    game.Frames(1);
    EXPECT_EQ(warnings,
              std::vector<std::string>{
                  "AnswerButton was returned to a pool it wasn't spawned from! Destroying."});
    EXPECT_EQ(game.FindObject("AnswerButton"), nullptr);
    EXPECT_TRUE(pool->inactiveInstances.empty());
}

TEST_F(SimpleObjectPoolTest, SpawnObjectsGivesEachHolderTheRecordOfItsIndex) {
    pool->RemoveOldSetup(items);  // nothing to return
    const std::vector<Record> records{{"a"}, {"b"}, {"c"}};
    ui::SimpleObjectPool::SpawnObjects<ItemHolder, Record>(*pool, records, items, *list);
    ASSERT_EQ(items.size(), 3u);
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(items[i]->GetComponent<ItemHolder>()->label, records[i].label);

    pool->RemoveOldSetup(items);
    const std::vector<Record> fewer{{"x"}};
    ui::SimpleObjectPool::SpawnObjects<ItemHolder, Record>(*pool, fewer, items, *list);
    // The second batch reuses one of the three parked objects, whose old label must give way to
    // "x".
    EXPECT_EQ(copiesMade, 3);
    EXPECT_EQ(items[0]->GetComponent<ItemHolder>()->label, "x");
}

}  // namespace
