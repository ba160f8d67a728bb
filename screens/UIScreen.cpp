/*
 * Both methods switch the whole object, and its children with it.
 */
#include "screens/UIScreen.h"

#include "engine/core/GameObject.h"

void UIScreen::OnOpened() { gameObject().SetActive(true); }

void UIScreen::OnClosed() { gameObject().SetActive(false); }
