#include "evaluation/EvaluationFactors.h"

#include "shell/ProgramRecord.h"

f32 Dblfact3 = 0.96f;

// The leading decimal number of the text as a plain text-to-number reading takes it: leading
// blanks skipped, an optional sign, digits with at most one point; no number reads as 0.
static double leadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    double sign = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') sign = -1;
        ++i;
    }
    double value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        value = value * 10 + (text[i++] - '0');
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10)
            value += (text[i] - '0') * scale;
    }
    return sign * value;
}

f32 dblfact3ForVersion(std::string_view versionText) {
    return leadingNumber(versionText) >= 7 ? 0.87f : 0.96f;
}

void EvaluationFactors() {
    Dblfact3 = dblfact3ForVersion(gProgram.version.view());
}

void SkillLevel() {}
