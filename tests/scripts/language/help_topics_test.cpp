// The topics of the help listing and the registered commands agree: every
// command is under exactly one topic, and no topic names a command that
// does not exist (a renamed command would drop out of its topic).
#include <gtest/gtest.h>

#include <map>

#include "zhost/script/help_topics.h"
#include "zhost/script/script_command.h"

TEST(HelpTopics, EveryCommandIsUnderExactlyOneTopic) {
    std::map<std::string, int> topicsOf;
    for (const zhost::HelpTopic& t : zhost::HelpTopics())
        for (const std::string& name : t.commands) {
            ++topicsOf[name];
            EXPECT_NE(nullptr, zhost::FindScriptCommand(name)) << name << " under " << t.title;
        }
    for (const zhost::ScriptCommandInfo* c : zhost::AllScriptCommands()) EXPECT_EQ(1, topicsOf[c->name]) << c->name;
}
