/*
 * Reads every value straight from the underlying item on each call and caches nothing, so answers
 * follow the item; a missing index reads as 0.
 */
#include "progression/dailyquest/DailyQuestTaskAspect.h"

#include "server/items/Item.h"

namespace Varko::DailyQuest {

std::int32_t DailyQuestTaskAspect::Index() const { return Item().GetNum("index", 0); }
bool DailyQuestTaskAspect::IsCompleted() const { return Item().GetFlag("isCompleted"); }
std::int32_t DailyQuestTaskAspect::ActionsPerformed() const { return Item().Num1(); }
std::int32_t DailyQuestTaskAspect::TotalActions() const { return Item().Num2(); }
std::optional<std::string> DailyQuestTaskAspect::Style() const { return Item().DescResourceOrNull("style"); }

}  // namespace Varko::DailyQuest
