#pragma once
#include "platform/Node.h"

class Game;
class TaskManager;

// The task screen (inside the "task" screen node) and its entry on the main screen. Paths:
//   task/card/boxes/{key,time}          the key box (PlayGetMainBoxRewardAnim) and the time box
//   task/card/main/...                  main task: title, requirement, progress, rewards/<i>, collect
//   task/card/daily/task/...            daily task, same parts; task/card/daily/waiting/time
//   task/reward                         the reward overlay; a tap shows the next reward
//   task/box                            the box overlay: dia, moneyBox, gold, collect
//   main/bottom/task                    the entry, with hint dots tips0 and tips1 (per map)
void BuildTaskScreen(Game& game, platform::Node& screen, TaskManager& tasks);
