/*
 * Sets an Animator's parameters, triggers and state, then reads them back from the same component.
 * Names and hashed ids lead to the same entry, so a value stored by id is found by name.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace {

using AnimatorTest = World;

TEST_F(AnimatorTest, RecordsParametersByNameOrId) {
    auto* a = GameObject::Create("Player")->AddComponent<Animator>();
    a->SetFloat("Speed", 7.5f);
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 7.5f);
    const int scale = Animator::StringToHash("Scale");
    EXPECT_EQ(scale, Animator::StringToHash("Scale"));
    EXPECT_NE(scale, Animator::StringToHash("Wobble"));
    a->SetBool(scale, true);
    EXPECT_TRUE(a->GetBool("Scale"));
    EXPECT_FALSE(a->GetBool("Wobble"));
    // The read just above must not create the parameter: asking for an unset name gives false and
    // leaves it unset.
    EXPECT_FALSE(a->HasParameter("Wobble"));
    a->SetInteger("Lane", -1);
    EXPECT_EQ(a->GetInteger("Lane"), -1);
    EXPECT_EQ(a->GetInteger("Speed"), 0);  // another kind reads as unset
}

TEST_F(AnimatorTest, TriggersStayUntilResetAndAreCounted) {
    auto* a = GameObject::Create("Camera")->AddComponent<Animator>();
    a->SetTrigger("TriggerOutro");
    a->SetTrigger("TriggerIntro");
    // The id counts towards the trigger already set by name, which brings its count to 2.
    a->SetTrigger(Animator::StringToHash("TriggerOutro"));
    a->SetTrigger(Animator::StringToHash("Unnamed"));
    EXPECT_TRUE(a->IsTriggerSet("TriggerOutro"));
    EXPECT_EQ(a->TriggerCount("TriggerOutro"), 2);
    // Resetting clears the set state only; the history below still holds all four calls. An id
    // that no setter has seen as a name is written as # and its number.
    a->ResetTrigger("TriggerOutro");
    EXPECT_FALSE(a->IsTriggerSet("TriggerOutro"));
    EXPECT_EQ(a->triggerHistory(), (std::vector<std::string>{"TriggerOutro", "TriggerIntro", "TriggerOutro",
                                                             "#" + std::to_string(Animator::StringToHash("Unnamed"))}));
    a->Play("Idle");
    EXPECT_EQ(a->currentState(), "Idle");
}

}  // namespace
