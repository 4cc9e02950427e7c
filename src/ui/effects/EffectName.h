/*
 * Gives callers compile-time names for the effects they ask GameEffectMgr for. Each constant's
 * text repeats its identifier, and GameEffectMgr::Take matches that text against the EffectName
 * values loaded from the sheet. A key that differs from its row still compiles, and fails with an
 * engine error only when the effect is taken.
 */
#pragma once

namespace simmer::EffectName {

// The keys of the effect sheet.
constexpr const char* effect_ziyuanshanguang01 = "effect_ziyuanshanguang01";
constexpr const char* effect_haoping01 = "effect_haoping01";
// GameEffectMgr::ShowFrameLight takes this one for its glow.
constexpr const char* effect_remai01 = "effect_remai01";
constexpr const char* effect_shouyifanbei01 = "effect_shouyifanbei01";
constexpr const char* effect_shengjitanchuang01 = "effect_shengjitanchuang01";
constexpr const char* effect_huojian01 = "effect_huojian01";
constexpr const char* effect_sanbianhuojian01 = "effect_sanbianhuojian01";
constexpr const char* effect_sanbianhuojian02 = "effect_sanbianhuojian02";
constexpr const char* effect_sanbianhuojian03 = "effect_sanbianhuojian03";
constexpr const char* effect_hehuojianzha01 = "effect_hehuojianzha01";
constexpr const char* effect_hezhandan01 = "effect_hezhandan01";
constexpr const char* effect_zhongjicaisedeng01 = "effect_zhongjicaisedeng01";
constexpr const char* effect_jieduanfenshu02 = "effect_jieduanfenshu02";
constexpr const char* effect_huojianshexian01 = "effect_huojianshexian01";
constexpr const char* effect_jinduhuan01 = "effect_jinduhuan01";
constexpr const char* effect_remai02 = "effect_remai02";
constexpr const char* effect_chushiguo01 = "effect_chushiguo01";
constexpr const char* effect_chushiguo02 = "effect_chushiguo02";
constexpr const char* effect_chushiqie01 = "effect_chushiqie01";
constexpr const char* effect_chushiqie02 = "effect_chushiqie02";
// Has no "effect_" prefix, so code must not count on one. The lookup is case-sensitive.
constexpr const char* ColorBombAni = "ColorBombAni";
constexpr const char* effect_daojudaiji01 = "effect_daojudaiji01";

}  // namespace simmer::EffectName
