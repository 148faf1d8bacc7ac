/*
 * Drives the message carousel frame by frame and checks which slot holds which message. Announce
 * sends an event, the message waits in the carousel's queue, and on every tenth frame one waiting
 * message enters slot 9 while those already shown move one slot towards 0. Slots turns the slot
 * list into strings and SlotOf searches them, so positions can be checked as plain text. The Step
 * counts within a test add up, so changing one shifts what the later checks see.
 */
#include "game/ui/hud/MessageCarousel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/frame/EventManager.h"
#include "game/ui/hud/MainCanvas.h"
#include "game/ui/hud/MessageUI.h"
#include "tests/game/ui/hud/HudFixture.h"

namespace {

class MessageCarouselTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        for (const char* name : {"gel", "wood", "gem"}) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = name;
            sprite->rect = {0, 0, 16, 16};
            icons.push_back(sprite);
        }
    }

    // The event carries a raw pointer, so the icons vector has to keep the sprites alive for as
    // long as a slot may show them.
    void Announce(int icon, int count) { EventManager::TriggerEvent(Events::MessageEvent{icons[static_cast<std::size_t>(icon)].get(), count}); }

    // What each slot shows, "" for an empty one.
    std::vector<std::string> Slots() const {
        std::vector<std::string> shown;
        for (const Ref<MessageUI>& slot : carousel->Messages()) {
            const MessageUI* ui = slot.Get();
            shown.push_back(ui->IsEmpty() ? "" : ui->Icon()->name + " " + ui->Count());
        }
        return shown;
    }
    // The slot that shows the message, or -1.
    int SlotOf(const std::string& message) const {
        // The first match wins, so messages that a test wants to tell apart need a different icon
        // or count.
        const std::vector<std::string> shown = Slots();
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i] == message) return static_cast<int>(i);
        return -1;
    }

    std::vector<std::shared_ptr<Sprite>> icons;
};

TEST_F(MessageCarouselTest, StartsWithTenEmptySlotsUnderTheMessageNodeDrawnOnTop) {
    Transform* content = MainCanvas::Instance()->messageContent.Get();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->GetSiblingIndex(), static_cast<int>(content->Parent()->Children().size()) - 1);
    ASSERT_EQ(carousel->Messages().size(), 10u);
    for (const Ref<MessageUI>& slot : carousel->Messages()) {
        EXPECT_EQ(&slot->transform().Parent()->gameObject(), &content->gameObject());
        EXPECT_TRUE(slot->IsEmpty());
    }
}

TEST_F(MessageCarouselTest, MessagesOfOneFrameEnterTheLastSlotTenFramesApartAndLeaveAfterTenMoves) {
    Announce(0, 3);
    Announce(1, 4);
    Announce(2, 5);
    // No frame has run yet, so the messages must be queued while the event is being triggered.
    EXPECT_EQ(carousel->queue.size(), 3u);
    Step(9);
    EXPECT_EQ(SlotOf("gel +3"), -1);
    Step();  // the tenth frame: the first move
    EXPECT_EQ(SlotOf("gel +3"), 9);
    EXPECT_EQ(carousel->queue.size(), 2u);
    Step(10);
    EXPECT_EQ(SlotOf("gel +3"), 8);
    EXPECT_EQ(SlotOf("wood +4"), 9);
    Step(10);
    EXPECT_EQ(SlotOf("gem +5"), 9);
    EXPECT_TRUE(carousel->queue.empty());
    Step(10);
    EXPECT_EQ(Slots()[9], "");  // nothing left to enter
    EXPECT_EQ(SlotOf("gem +5"), 8);
    // The first one reaches slot 0 on its tenth move and is gone with the eleventh.
    Step(60);
    // By now 9 + 1 + 10 + 10 + 10 + 60 = 100 frames have run, which is ten moves: the first put
    // the message in slot 9 and nine more brought it to 0.
    EXPECT_EQ(SlotOf("gel +3"), 0);
    Step(10);
    EXPECT_EQ(SlotOf("gel +3"), -1);
    EXPECT_EQ(SlotOf("wood +4"), 0);
}

TEST_F(MessageCarouselTest, MovesEveryTenFramesWhateverTheFrameTimeOrTimeScale) {
    Announce(0, 1);
    Announce(1, 2);
    Step(10, 0.5f);  // long frames
    // Ten frames of half a second are five seconds of game time, yet they give a single move
    // because frames are counted, not time.
    EXPECT_EQ(SlotOf("gel +1"), 9);
    Time::SetTimeScale(0);  // a window pauses the game
    Step(9);
    EXPECT_EQ(SlotOf("wood +2"), -1);
    Step();
    EXPECT_EQ(SlotOf("gel +1"), 8);
    EXPECT_EQ(SlotOf("wood +2"), 9);
    // The time scale is set through a static call, so it is put back before anything else runs.
    Time::SetTimeScale(1);
}

TEST_F(MessageCarouselTest, AnItemGivenToTheHeroIsAnnouncedWithItsIconAndCount) {
    const ItemData* gem = GoFabric::Instance()->GetItemDataByName("GemstoneData");
    ASSERT_NE(gem, nullptr);
    GoFabric::Instance()->AddItemCountToPlayer(gem, 30);
    Step(10);
    // A new message enters at the last slot, so after exactly ten frames the gift is there.
    const MessageUI& last = *carousel->Messages().back();
    EXPECT_EQ(last.Count(), "+30");
    EXPECT_EQ(last.Icon(), gem->icon);
    EXPECT_TRUE(last.panel->Enabled());
}

}  // namespace
