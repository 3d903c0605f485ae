/*
 * Holds the steps the boosters share: spending through the profile, telling the views and
 * reporting the use. MagneteHelpSkill and ShowingHelpSkill call TrySpend first and return on
 * false, so a refused use raises no update and sends no event.
 */
#include "game/Game/Hepls/HelpSkill.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Services/Analytics/AnalyticsSystem.h"
#include "game/Services/Analytics/Types/AEHelp.h"
#include "game/UI/Game/Buttons/IHelpSkillView.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

void HelpSkill::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "Type", Type);
    engine::Inject(v, "UserStorage", UserStorage);
}

void HelpSkill::SendAnalyticLog() {
    AnalyticsSystem::Instance().SendEvent(AEHelp(ParamAEHelp::Use, ToString(Type)));
}

bool HelpSkill::TrySpend() {
    // Checked on use rather than at load, so a missing injection surfaces at the first spend.
    if (UserStorage == nullptr)
        throw engine::MissingObjectError(TypeName() + ": UserStorage is not injected");
    return UserStorage->TryUserHelp(Type);
}

void HelpSkill::RaiseUpdateData() {
    EventBusSystem::EventBus::RaiseEvent<IHelpSkillView>([](IHelpSkillView& view) { view.OnUpdateData(); });
}

} // namespace game
