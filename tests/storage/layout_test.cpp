/*
 * Writes small XML layouts to a scratch folder, reads them back through a ContentPack and checks
 * the object trees, property values and error messages that result. The first test calls
 * Substitute directly with a map of variables. The others go through the fixture, which stores the
 * shared templates beside one body wrapped in a layout where n is 3, so {n} in a body stands for
 * that number. Expected outlines, numbers and reported lines depend on that wrapping and on the
 * template text, so a change to either must be traced through the cases.
 */
#include <gmock/gmock.h>

#include <memory>

#include "base/text.h"
#include "storage/content_pack.h"
#include "storage/layout/variables.h"
#include "storage/scratch_folder.h"

namespace curio::storage {
namespace {

constexpr const char* kTemplates = R"(<templates>
  <style name="body" font_size="20" bold="1"/>
  <style name="title" style="body" font_size="30"/>
  <template name="button" params="id" w="200" half="{w/2}" icon="">
    <object name="btn_{id}" tap="glow" input_rect="{-half} 0 {w} 40" x="1" y="2">
      <sprite if="{icon}" name="spr_{id}" res="{icon}"/>
    </object>
  </template>
  <template name="spot" params="id" x="0">
    <object name="{id}" x="{x}"/>
  </template>
  <template name="pair" params="id" x="0">
    <use template="spot" id="{id}_1" x="{x}"/>
  </template>
  <template name="frame" params="id" w="">
    <object name="{id}">
      <object name="{id}_mid"><slot/></object>
      <use template="button" id="{id}_ok" w="{w}"><slot name="ok"/></use>
    </object>
  </template>
</templates>)";

// The names of a subtree, as in "a(b c(d))".
std::string Outline(const LayoutObject& object) {
  std::vector<std::string> children;
  for (const LayoutObject& child : object.children) children.push_back(Outline(child));
  // A leaf gives its bare name, without empty parentheses.
  return children.empty() ? object.name : Concat(object.name, '(', Join(children, " "), ')');
}

class LayoutTest : public testing::Test {
 protected:
  // Each call rewrites mod_a.xml and replaces the pack, so use a returned reference only until the
  // next call.
  const Layout& Read(const std::string& body) {
    folder_.Write("content/templates/common.xml", kTemplates);
    folder_.Write("content/mod_a.xml", "<layout n='3'>" + body + "</layout>");
    pack_ = std::make_unique<ContentPack>(folder_.path());
    return *pack_->Find("assets/content/mod_a");
  }
  const LayoutObject& Root(const std::string& body) { return Read(body).roots.at(0).object; }

 private:
  // Declared before the pack, so that the folder is destroyed after it.
  ScratchFolder folder_;
  std::unique_ptr<ContentPack> pack_;
};

TEST(VariablesTest, SubstitutesTextsAndArithmetic) {
  // Values are texts: "007" must keep its zeros when put into a name, and the hyphen in font-size
  // belongs to the name instead of subtracting.
  const Variables variables{{"w", "100"}, {"id", "007"}, {"font-size", "big"}, {"low", "-4"}};
  // Operators of equal rank group from the left: with w at 100, {w-10-5} is 85, not 95, and
  // {w/10/5} is 2, not 50. Results are written short, as 0.3 and 0 instead of a long fraction or
  // -0. A doubled brace gives a literal one, and {0} stays as written.
  const std::pair<const char*, const char*> cases[] = {
      {"obj_{id}_{font-size}", "obj_007_big"}, {"{w/2-12} {-w}", "38 -100"},     {"{ (w + 20) * -0.5 }", "-60"},
      {"{w-10-5} {w/10/5} {2-low}", "85 2 6"}, {"{floor(w/30)} {w%30}", "3 10"}, {"{0.1*3} {-0*w}", "0.3 0"},
      {"{{w} {0} left", "{w} {0} left"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Substitute(text, variables), expected);
  for (const char* bad : {"{h}", "{w", "{}", "{w/0}", "{(w}", "{w 2}", "{w+}"}) {
    EXPECT_THROW(Substitute(bad, variables), std::invalid_argument) << bad;
  }
}

TEST_F(LayoutTest, ExpandsStructure) {
  // A repeat counts from 1 through its end, while index starts at 0: for 'l r', k is 0*3 and then
  // 1*3. A let ends with its object, so b{n} still sees 3. Unnamed children are numbered under
  // their parent's name.
  const std::pair<const char*, const char*> cases[] = {
      {"<sprite/><text name='t'><sprite/></text>", "r(r~1 t(t~1))"},
      {"<repeat var='i' to='{n}'><object name='o{i}' unless='{i}==2'/></repeat>", "r(o1 o3)"},
      {"<repeat var='s' in='l r' index='i'><let k='{i*n}'/><object name='{s}{k}'/></repeat>", "r(l0 r3)"},
      {"<object name='a'><let n='9'/></object><object name='b{n}'/>", "r(a b3)"},
      {"<use template='button' id='b' icon='key'><text name='t{n}'/></use>", "r(btn_b(spr_b t3))"},
      {"<use template='frame' id='f'><into slot='ok'><text name='k'/></into><text name='m'/></use>",
       "r(f(f_mid(m) btn_f_ok(k)))"},
  };
  for (const auto& [body, outline] : cases) {
    EXPECT_EQ(Outline(Root(Concat("<object name='r'>", body, "</object>"))), outline);
  }
}

TEST_F(LayoutTest, UseFillsParametersAndOverridesTheRoot) {
  const Layout& layout = Read(R"(<use template="button" id="b" w="{n*100}" y="50" parent="storage" icon="items/key"/>
                                 <use template="frame" id="f"/>)");
  const LayoutObject& button = layout.roots.at(0).object;
  EXPECT_EQ(layout.roots[0].parent, "storage");
  EXPECT_EQ(button.properties.position, (Vec2{1, 50}));
  // The width is 3*100, so half is 150 and the rectangle starts at -150.
  EXPECT_EQ(button.properties.input_rect, (Rect{-150, 0, 300, 40}));
  EXPECT_EQ(button.children.at(0).kind, Kind::kSprite);
  EXPECT_EQ(button.children[0].properties.resource, "assets/content/items/key");

  // The frame hands on an empty width, which leaves the button its default.
  EXPECT_EQ(layout.roots.at(1).object.children.at(1).properties.input_rect, (Rect{-100, 0, 200, 40}));
}

TEST_F(LayoutTest, OwnAttributesWinOverStylesAndLocalStylesOverShared) {
  EXPECT_EQ(Root("<text name='t' style='title'/>").properties.style.size, 30);
  EXPECT_TRUE(Root("<text name='t' style='title'/>").properties.style.bold);
  // Of several styles listed, the later wins: body's 20 replaces title's 30.
  EXPECT_EQ(Root("<text name='t' style='title body'/>").properties.style.size, 20);
  EXPECT_EQ(Root("<text name='t' font_size='11' style='title'/>").properties.style.size, 11);
  // The local style applies although it is declared after the text that uses it.
  EXPECT_EQ(Root("<text name='t' style='body'/><style name='body' font_size='{n}'/>").properties.style.size, 3);
}

TEST_F(LayoutTest, ReadsTapWiring) {
  // The wiring is copied out, so it doesn't depend on the pack that later calls replace.
  const TapWiring wiring = Root(R"(<object name="o" rest_scale="0.5" tap="icon" hover="0" cursor="CURSOR_GET"
                                           enter_type="zz_reward" command="Quit" tooltip="pop_o"/>)")
                               .tap.value();
  EXPECT_EQ(wiring.animation, TapWiring::Animation::kIcon);
  EXPECT_EQ(wiring.rest_scale, 0.5);
  EXPECT_FALSE(wiring.hover);
  EXPECT_THAT((std::vector{wiring.cursor, wiring.enter_type, wiring.command, wiring.tooltip}),
              testing::ElementsAre("CURSOR_GET", "zz_reward", "Quit", "pop_o"));
  EXPECT_FALSE(Root("<object name='o'/>").tap);
  // The template sets tap to glow, and 'none' from the use removes it.
  EXPECT_FALSE(Root("<use template='button' id='b' tap='none'/>").tap);
}

TEST_F(LayoutTest, MistakesAreReportedWithFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<object name='a'>\n</sprite>", "Start-end tags mismatch"},
      {"<object name='a'\n colour='1'/>", "unknown attribute 'colour'"},
      {"<object name='a'\n x='left'/>", "'x' cannot be \"left\""},
      {"<object name='a' x='1'\n x='2'/>", "written twice"},
      {"<object name='a'/>\n<text name='a'/>", "'a' is already used at .*mod_a.xml:1"},
      {"<object name='a'>\n<button/></object>", "unexpected element <button>"},
      {"<object name='a'>\n<text parent='b'/></object>", "only a root"},
      {"<text name='a'>\nHello</text>", "stray text"},
      {"\n<object/>", "needs a name"},
      {"\n<object name='{id}'/>", "unknown variable 'id'"},
      {"\n<object name='a' style='loud'/>", "unknown style 'loud'"},
      {"\n<object name='a' tap='hard'/>", "'tap' cannot be"},
      {"\n<object name='a' tooltip='pop_a'/>", "'tooltip' needs 'tap'"},
      {"\n<use template='button'/>", "needs the attribute 'id'"},
      {"\n<use template='knob'/>", "unknown template 'knob'"},
      {"<use template='button' id='b'\n width='3'/>", "unknown attribute 'width'"},
      {"<use template='frame' id='f'>\n<into slot='top'/></use>", "has no slot 'top'"},
      {"\n<use template='frame' id='f' w='wide'/>", "common.xml:4: 'w' is not a number"},
      {"<use template='spot' id='s'\n x='eight hundred'/>", "'x' cannot be \"eight hundred\""},
      {"<use template='pair' id='p'\n x='eight hundred'/>", "'x' cannot be \"eight hundred\""},
      {"<object name='a'/>\n<object name='b'>\n<object name='c'/>\n\n", "<object> is never closed"},
      {"<object name='a'/>\n<object name='b'>\n<object name='c'></object>\n<!-- </object> -->\n\n",
       "<object> is never closed"},
      {"<object name='a' text='a > b'>\n</text></object>", "mismatch"},
      {"<template name='t'><use template='t'/></template>\n<use template='t'/>", "uses itself"},
      {"\n<style name='s' style='s'/><object name='a' style='s'/>", "includes itself"},
      {"\n<repeat var='i' to='2.5'/>", "whole number"},
      {"\n<repeat var='i' to='2000000000'/>", "too many"},
  };
  for (const auto& mistake : cases) {
    // The gap after the line number lets a message also name the place inside a template, as
    // common.xml:4 does for w='wide'.
    EXPECT_THAT([&] { Read(mistake.first); },
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex(Concat("mod_a.xml:2: .*", mistake.second))))
        << mistake.first;
  }
}

}  // namespace
}  // namespace curio::storage
