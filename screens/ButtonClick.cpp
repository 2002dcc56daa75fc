/*
 * Passes the screen and button names to LogEventFireBase for logging.
 */
#include "screens/ButtonClick.h"

#include "services/LogEventFireBase.h"

void ButtonClick::LogEventButtonClick() { LogEventFireBase::LogEventButton(nameScreen, nameButton); }
