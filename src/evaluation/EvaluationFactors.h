// The computer opponent's tuning: every evaluation factor, doubling factor, score weight and
// whole-number limit. All are fixed for the whole run and shared by every variant, skill level and
// personality. Values are the single-precision numbers nearest to the decimals written here; a term
// that computes in double precision widens the stored value.
#pragma once

#include <string_view>

#include "platform/Types.h"

// Evaluation factors, grouped by the term that reads them.

// initAfterMoveFeatures
inline constexpr f32 PFactStart = 0.1769f;

// choosePlan
inline constexpr f32 BGFact8 = 0.14249f;
inline constexpr f32 BGFact9 = 0.95f;
inline constexpr f32 PFactBG = 0.00814f;
inline constexpr f32 TmFact1 = 0.5f;

// scoreAnchors
inline constexpr f32 AnFact1 = 0.49f;

// scoreBackGame
inline constexpr f32 BGFact3 = 0.28502f;
inline constexpr f32 BGFact4 = 4.69061f;
inline constexpr f32 BGFact7 = 2.99f;
inline constexpr f32 BGFact12 = 1.29364f;
inline constexpr f32 BGFact13 = 4.4f;
inline constexpr f32 BGFact14 = 6.15596f;
inline constexpr f32 BkFact3 = 0.84291f;
inline constexpr f32 BkFact4 = 0.328f;
inline constexpr f32 TempFact = 0.93238f;

// scoreBar
inline constexpr f32 BarFact1 = 0.147f;
inline constexpr f32 BarFact2 = 0.2f;
inline constexpr f32 BarFact4 = 3.074f;
inline constexpr f32 BarFact7 = 0.00154f;
inline constexpr f32 BarFact8 = 0.001f;
inline constexpr f32 Bsfact1 = 2.1f;
inline constexpr f32 HBFact = 1.17742f;
inline constexpr f32 HFact = 0.03229f;
inline constexpr f32 HFact3 = 0.08589f;
inline constexpr f32 Hitfact6 = 0.466752f;
inline constexpr f32 PrmFact5 = 11.1798f;

// scoreBlocking
inline constexpr f32 BlkFact2 = 0.3f;

// scoreBrokenHome
inline constexpr f32 OPFact6 = 0.06071f;

// scoreEntering
inline constexpr f32 ADFact1 = 1.0f;
inline constexpr f32 ADFact2 = 1.0f;
inline constexpr f32 ADFact3 = 3.0f;
inline constexpr f32 ADFact4 = 1.0f;
inline constexpr f32 ADFact5 = 3.0f;
inline constexpr f32 ADFact6 = 1.0f;
inline constexpr f32 ADFact7 = 5.0f;
inline constexpr f32 ADFact8 = 2.0f;

// scoreMisc
inline constexpr f32 BFact5 = 0.09277f;
inline constexpr f32 BFact6 = 0.05f;
inline constexpr f32 GoFact1 = 1.5f;
inline constexpr f32 GpFact4 = 0.40296f;
inline constexpr f32 GpFact6 = 1.5f;
inline constexpr f32 LFact = 0.20802f;
inline constexpr f32 LFact2 = 9.18f;
inline constexpr f32 MBfact1 = 1.0f;
inline constexpr f32 StFact1 = 0.11874f;
inline constexpr f32 StFact2 = 0.1044f;

// scorePoints
inline constexpr f32 GpFact = 1.8f;
inline constexpr f32 GpFact2 = 0.08755f;
inline constexpr f32 GpFact5 = 0.04189f;
inline constexpr f32 HBGFact2 = 4.0f;
inline constexpr f32 HBGFact3 = 3.90513f;
inline constexpr f32 HBGFact4 = 5.75f;
inline constexpr f32 PtFact1 = 0.36f;

// scoreRunning
inline constexpr f32 RunFact1 = 2.0f;

// scoreBearOff
inline constexpr f32 BOFact1 = 0.8f;
inline constexpr f32 BOFact2 = 4.0f;
inline constexpr f32 BOFact4 = 12.0f;
inline constexpr f32 BOFact6 = 0.4f;
inline constexpr f32 BOFact20 = 0.7708f;
inline constexpr f32 BOFact21 = 0.3f;
inline constexpr f32 DistribFact2 = 0.1292f;
inline constexpr f32 MOFact = 1.5652f;

// scoreBearOffContact
inline constexpr f32 BOFact8 = 1.05195f;
inline constexpr f32 BOFact10 = 0.15596f;
inline constexpr f32 BOFact12 = 4.08f;
inline constexpr f32 BOFact13 = 0.75539f;
inline constexpr f32 BOFact14 = 0.1f;
inline constexpr f32 BOFact15 = 0.14f;
inline constexpr f32 BOFact16 = 3.04889f;
inline constexpr f32 BOFact18 = 2.964f;
inline constexpr f32 BOFact19 = 2.96717f;
inline constexpr f32 BOFact22 = 0.43307f;
inline constexpr f32 BOFact23 = 0.31852f;
inline constexpr f32 BOFact24 = 0.06f;
// MOFact (1.5652) is shared with an earlier reader.
inline constexpr f32 MOFact2 = 1.21f;

// scoreDistribution
inline constexpr f32 DistribFactor = 0.35f;
inline constexpr f32 DistribFactor3 = 0.1f;

// scoreOutfield
inline constexpr f32 BOFact3 = 4.24f;
inline constexpr f32 OutFact = 1.14f;
inline constexpr f32 RgFact = 0.2814f;
inline constexpr f32 RunFact = 9.42548f;

// scoreRaceSteps
inline constexpr f32 BoFact17 = 6.0f;
inline constexpr f32 DFact1 = 0.6f;
inline constexpr f32 DFact2 = 0.42f;
inline constexpr f32 MvFact2 = 4.2f;
inline constexpr f32 MvFact3 = 0.686f;
inline constexpr f32 MvFact4 = 0.6f;
inline constexpr f32 MvFact5 = 1.7f;
inline constexpr f32 MvFact7 = 2.1056f;
inline constexpr f32 MvFact10 = 3.67187f;
inline constexpr f32 MvFact11 = 3.68948f;
inline constexpr f32 MvFact12 = 0.913203f;

// scoreBlock
inline constexpr f32 BlFact2 = 1.596f;
inline constexpr f32 BlFact5 = 0.26658f;
inline constexpr f32 GFact = 0.02603f;
inline constexpr f32 GFact2 = 0.12526f;
inline constexpr f32 GpFact8 = 0.46f;
inline constexpr f32 GpFact11 = 0.34291f;
inline constexpr f32 GpFact13 = 0.587071f;
inline constexpr f32 GpFact14 = 0.6f;
inline constexpr f32 SpFact = 3.71184f;

// scoreBlockBlots
inline constexpr f32 BlFact1 = 0.39319f;
inline constexpr f32 BlFact4 = 0.26051f;
inline constexpr f32 blFact6 = 0.69071f;
inline constexpr f32 blFact7 = 0.474f;
inline constexpr f32 blFact8 = 0.15573f;
inline constexpr f32 blFact9 = 2.6f;
inline constexpr f32 GpFact9 = 1.06777f;
inline constexpr f32 IFact6 = 0.24502f;

// scoreBlotTable
inline constexpr f32 BtFact10 = 0.31559f;

// scoreBlots
inline constexpr f32 BGFact6 = 0.40666f;
inline constexpr f32 BgFact11 = 0.65f;
inline constexpr f32 BtFact1 = 0.04233f;
inline constexpr f32 Btfact3 = 0.34789f;
inline constexpr f32 BtFact4 = 0.25822f;
inline constexpr f32 Btfact5 = 0.18212f;
inline constexpr f32 Btfact6 = 1.39751f;
inline constexpr f32 Btfact7 = 0.32169f;
inline constexpr f32 BtFact8 = 0.03819f;
inline constexpr f32 BtFact11 = 0.0009f;
inline constexpr f32 BtFact12 = 1.0f;
inline constexpr f32 GpFact7 = 0.001246f;
inline constexpr f32 GpFact10 = 10.32f;
inline constexpr f32 PrmFact3 = 1.28987f;

// scoreBuilders
inline constexpr f32 BldFact = 0.07803f;
inline constexpr f32 BldFact4 = 0.03146f;
inline constexpr f32 BldFact5 = 0.09214f;
inline constexpr f32 BldFact6 = 0.03258f;
inline constexpr f32 Hitfact7 = 0.6f;

// scoreHitting
inline constexpr f32 Hitfact5 = 0.59f;

// scoreHomePoints
inline constexpr f32 PrmFact4 = 0.037f;

// scoreInnerBoard
inline constexpr f32 ABFact1 = 0.05242f;
inline constexpr f32 BkFact1 = 3.09218f;
inline constexpr f32 GapFact1 = 0.0f;
inline constexpr f32 GapFact2 = 0.3f;
inline constexpr f32 GapFact3 = -0.5f;
inline constexpr f32 IFact1 = 0.06647f;
inline constexpr f32 IFact2 = 0.23303f;
inline constexpr f32 IFact5 = 0.71727f;

// scoreOutfieldRows
inline constexpr f32 OutFact3 = 0.0f;

// scorePrimeMoves
inline constexpr f32 MvFact13 = 0.85f;
inline constexpr f32 PrmFact6 = 6.09212f;
inline constexpr f32 PrmFact8 = 0.15939f;
inline constexpr f32 PtFact2 = 0.37231f;

// scorePrimes
// GFact (0.02603) is shared with an earlier reader.
inline constexpr f32 GpFact12 = 1.98016f;
inline constexpr f32 PrmFact1 = 6.5965f;
inline constexpr f32 PrmFact2 = 2.0f;
inline constexpr f32 PrmFact7 = 1.33485f;

// scoreSpares
inline constexpr f32 BlkFact3 = 2.06013f;
inline constexpr f32 SpFact2 = 0.67591f;
inline constexpr f32 SpFact3 = 0.2f;
inline constexpr f32 SpFact4 = 0.1f;

// blotRiskParts
inline constexpr f32 Brfact10 = 0.02563f;
inline constexpr f32 Brfact11 = 0.00455f;
inline constexpr f32 Brfact12 = 0.00708f;
inline constexpr f32 Brfact13 = 0.61136f;

// Doubling factors; the gaps in their numbering are kept.

// determinePipDeltaAdj (the cube assessment)
inline constexpr f32 Dblfact1 = 34.0f;
inline constexpr f32 Dblfact2 = 122.8f;
extern f32 Dblfact3; // 0.96, or 0.87 from version 7 on: set by EvaluationFactors
inline constexpr f32 Dblfact5 = 190.22f;
inline constexpr f32 Dblfact6 = 138.6f;
inline constexpr f32 Dblfact7 = 118.03f;
inline constexpr f32 Dblfact8 = 99.6f;
inline constexpr f32 Dblfact9 = 55.8f;
inline constexpr f32 Dblfact10 = 62.13f;
inline constexpr f32 Dblfact11 = 145.0f;
inline constexpr f32 Dblfact12 = 10.72f;
inline constexpr f32 Dblfact13 = 1.92f;
inline constexpr f32 Dblfact14 = 73.1f;
inline constexpr f32 Dblfact15 = 12.06f;
inline constexpr f32 Dblfact16 = 60.0f;
inline constexpr f32 Dblfact17 = 9.96f;
inline constexpr f32 Dblfact18 = 7.92f;
inline constexpr f32 Dblfact19 = 26.59f;
inline constexpr f32 Dblfact37 = 0.944f;
inline constexpr f32 Dblfact38 = 0.0414f;
inline constexpr f32 Dblfact40 = 0.057f;
inline constexpr f32 Dblfact41 = 0.024f;
inline constexpr f32 Dblfact43 = 0.032f;
inline constexpr f32 Dblfact44 = 0.0112f;
inline constexpr f32 Dblfact45 = 0.068f;
inline constexpr f32 Dblfact47 = 3.0f;

// shouldDouble (the offer window)
inline constexpr f32 Dblfact27 = 1.0f;
inline constexpr f32 Dblfact28 = 1.0f;
inline constexpr f32 Dblfact29 = 1.10468f;
inline constexpr f32 Dblfact30 = 1.12826f;

// cubeRaceShortcut (the race shortcut of the cube assessment)
inline constexpr f32 Dblfact32 = 2.13f;

// decideTake (the take window)
inline constexpr f32 Dblfact34 = 1.063f;
inline constexpr f32 Dblfact35 = 1.1f;

// Score weights of combineScores.
inline constexpr f32 gBarWeight = 1.51672f;   // barScore
inline constexpr f32 gMiscWeight = 1.01f;     // miscScore
inline constexpr f32 gBlockWeight = 0.78923f; // blockScore
inline constexpr f32 gBlotWeight = 1.01f;     // blotScore (subtracted)
inline constexpr f32 gDistrWeight = 1.01f;    // distrScore

// Whole-number limits.
inline constexpr i16 gBackGameLeadLimit = -17; // checkOppBackGame
inline constexpr i16 gBackGamePipLimit = 16;   // scoreInnerBoard
inline constexpr i16 gRaceLagScale = -16;      // scoreOutfield
inline constexpr i16 gSpreadDivisor = 40;      // scoreMisc
inline constexpr i16 gTimingPipsLow = 4;       // choosePlan
inline constexpr i16 gTimingPipsHigh = 30;     // choosePlan
inline constexpr i16 gBackGameThreshold = 24;  // choosePlan
inline constexpr i16 gBackGameMargin = 4;      // choosePlan

// Sets what is not a plain constant (Dblfact3, from the program's version text). Called once at
// start-up, after the program record has its version.
void EvaluationFactors();
// Start-up calls it after EvaluationFactors. The evaluation keeps no skill table: the skill level
// scales the scores of the computer's own plays in the search, so there is nothing to set.
void SkillLevel();

// Dblfact3 for a version text: 0.87 when its leading decimal number is 7 or more, else 0.96.
f32 dblfact3ForVersion(std::string_view versionText);
