/*
 * Presents a label as a single part whose link address alone decides its role, state and default
 * action.
 */
#include "LabelAccessible.h"

#include "platform/Label.h"
#include "window/Phrases.h"

LabelAccessible::LabelAccessible(HWND text, TLabel& label) : AccessibleClient(text), label(label) {}

bool LabelAccessible::isLink() const
{
    return !label.LinkAddress().empty();
}

AccessibleClient::Part LabelAccessible::part(long) const
{
    if (isLink())
        return Part{ROLE_SYSTEM_LINK, label.Caption(), {}, STATE_SYSTEM_LINKED, std::string(Phrases::FollowLinkAction)};
    return Part{ROLE_SYSTEM_STATICTEXT, label.Caption(), {}, STATE_SYSTEM_READONLY, {}};
}

bool LabelAccessible::act(long)
{
    // Plain text offers no action, so the label is left unclicked.
    if (!isLink())
        return false;
    label.Click();
    return true;
}
