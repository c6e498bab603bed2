#pragma once

#include <string>

#include "core/model/Player.h"
#include "core/model/SceneId.h"

namespace lumora {

/// One row of a season's award rules or of its ranking.
class SeasonRank : public Model<SeasonRank> {
    LUMORA_PROPERTY(std::string, ruleRank, RuleRank); ///< A rank or a range of ranks.
    LUMORA_PROPERTY(int, rankRank, RankRank);
    LUMORA_PROPERTY(int, chipsAward, ChipsAward);
    LUMORA_PROPERTY(int, coinsAward, CoinsAward);
    LUMORA_PROPERTY(int, point, Point);
    LUMORA_PROPERTY(engine::Ref<Player>, player, Player);
};

/// An arena machine's season.
class Season : public Model<Season> {
    LUMORA_PROPERTY(SceneId, slotId, SlotId);
    LUMORA_PROPERTY(int, seasonEndTime, SeasonEndTime); ///< Unix seconds.
    LUMORA_PROPERTY(RefList<SeasonRank>, seasonRankRules, SeasonRankRules);
    LUMORA_PROPERTY(RefList<SeasonRank>, seasonRanks, SeasonRanks);
};

} // namespace lumora
