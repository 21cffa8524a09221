#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace brismere {

class soak_dialog_answers;
class soak_workspace;

// One kind of thing a user does, with how often the run does it.
struct soak_action {
  const char* name;
  int weight;
  // Does it once and says what exactly it did, for the action log.
  std::function<std::string(std::mt19937_64&)> run;
};

// Everything the soak run does to the editor. Controls are found in the live
// windows rather than named one by one, so that commands, editors and fields
// that are added later are driven without changes here.
std::vector<soak_action> soak_actions(soak_workspace& workspace, soak_dialog_answers& answers);

// Text a user might type into a number field.
std::string random_field_text(std::mt19937_64& random);

}  // namespace brismere
