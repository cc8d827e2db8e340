/*
 * Draws one cell of the calendar and passes its tap on to whoever listens. SetDay stores the index
 * and writes the label, and once OnStart has subscribed, each change of language writes it again
 * from the stored index. The other setters only switch parts of the cell or hang an item slot in
 * it.
 */
#include "ui/menu/rewards/UIMain_DailyRewardDay.h"

#include "engine/scene/schema/Schema.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

void UIMain_DailyRewardDay::Describe(Engine::Schema<UIMain_DailyRewardDay>& schema) {
    schema.Required("tmpDay", &UIMain_DailyRewardDay::m_TmpDay);
    schema.Required("holder", &UIMain_DailyRewardDay::m_Holder);
    schema.Required("focus", &UIMain_DailyRewardDay::m_Focus);
    schema.Required("received", &UIMain_DailyRewardDay::m_Received);
    schema.Required("claimArea", &UIMain_DailyRewardDay::m_ClaimArea);
    schema.Operation("OnClick_Claim", &UIMain_DailyRewardDay::OnClick_Claim);
}

void UIMain_DailyRewardDay::OnStart() {
    Engine::Localization::Get().OnLanguageChanged().Add({this, &UIMain_DailyRewardDay::OnLocalize});
}

void UIMain_DailyRewardDay::SetDay(int day) {
    m_Day = day;
    OnLocalize();
}

void UIMain_DailyRewardDay::SetReward(Engine::Object& reward) const {
    reward.SetParent(&*m_Holder);
}

// Index 6 gives the translated word followed by 7.
void UIMain_DailyRewardDay::OnLocalize() {
    m_TmpDay->SetFormat("{0} {1}", Engine::Translate("Day"), m_Day + 1);
}
