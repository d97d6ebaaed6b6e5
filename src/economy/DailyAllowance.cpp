#include "economy/DailyAllowance.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

namespace economy {
namespace {
using engine::Clock;
using engine::Prefs;
}  // namespace

bool DailyAllowance::IsDue() const {
    const std::string stored = Prefs::GetString(key);
    if (stored.empty()) return true;  // never paid
    engine::LocalDateTime paid;
    if (Clock::Parse(stored, paid)) {
        const long long since = Clock::SecondsBetween(paid, Clock::Now());
        // Whole days, rounded toward zero; a date up to a day ahead (a clock moved back a little)
        // waits until that date has passed.
        if (since >= -SECONDS_PER_DAY) return since / SECONDS_PER_DAY >= 1;
    }
    engine::Log::Warning("Unusable date \"", stored, "\" under \"", key, "\": the reward is due");
    MakeDue();
    return true;
}

void DailyAllowance::Spend() const {
    Prefs::SetString(key, Clock::Format(Clock::Now()));
}

void DailyAllowance::MakeDue() const {
    Prefs::SetString(key, Clock::Format(Clock::AddSeconds(Clock::Now(), -2 * SECONDS_PER_DAY)));
}

}  // namespace economy
