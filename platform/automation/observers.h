// Automation as the observer of the layers below: their transcript lines, a person's input
// for the recording, the end of a script's input, the work while a replay waits.
#pragma once

namespace tandor::automation {

// Done before main() wherever the transcript is linked in (transcript.cpp), so that
// programs and tests alike hear the layers from the start.
void InstallObservers();

}  // namespace tandor::automation
