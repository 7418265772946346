/*
 * Lays out a dialog template in memory as 16-bit words: the fixed header, then the variable fields
 * in the order Windows reads them.
 */
#include "DialogTemplate.h"

#include <cstring>

namespace {

void appendText(std::vector<WORD>& words, const std::wstring& text)
{
    words.insert(words.end(), text.begin(), text.end());
    words.push_back(0);
}

}  // namespace

std::vector<WORD> dialogTemplate(const std::wstring& caption)
{
    DLGTEMPLATE header{};
    header.style = DialogStyle;
    std::vector<WORD> words(sizeof header / sizeof(WORD));
    std::memcpy(words.data(), &header, sizeof header);
    words.push_back(0);  // no menu
    words.push_back(0);  // the system's dialog class
    appendText(words, caption);
    // DS_SETFONT in DialogStyle makes Windows expect a point size and a face name here.
    words.push_back(8);  // points
    appendText(words, L"MS Shell Dlg");
    return words;
}
