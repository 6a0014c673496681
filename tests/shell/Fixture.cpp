#include "Fixture.h"

#include <string>

#include "support/ModuleBuilder.h"

namespace shelltest {

using testsupport::ModuleBuilder;

namespace {

// A button or picture: a filled box; with more than one frame it stops on the first.
rt::SymbolData& Button(ModuleBuilder& m, const std::string& name, double w, double h, rt::Rgb fill,
                       int frames = 1) {
    rt::SymbolData& s = m.Box(name, w, h, frames, fill);
    if (frames > 1) {
        s.stops = {1};
    }
    return s;
}

}  // namespace

const std::vector<std::string>& Fixture::StandardButtons() {
    static const std::vector<std::string> names = {"btnIntro", "btnReturn", "btnRestart",
                                                   "btnCheck", "btnNext",   "btnPrev"};
    return names;
}

const std::vector<std::string>& Fixture::Screens() {
    static const std::vector<std::string> names = {"qingjing", "tanmi1", "tanmi2", "game1",
                                                   "game2",    "game3",  "baobao"};
    return names;
}

rt::ModuleData Fixture::Shell() {
    ModuleBuilder m("Index");
    m.Data().stage = rt::StageInfo{};
    m.Symbol("Index").className = "Index";
    Button(m, "LesBtn", 60, 40, 0x3366cc);
    Button(m, "LesMc", 60, 10, 0x99ccff);
    Button(m, "PageBtn", 60, 40, 0x33aa33);
    m.Text("PageBtn", "txt", {0, 0, 60, 40});
    Button(m, "ExitBtn", 60, 40, 0xcc3333);
    Button(m, "PickerArt", 60, 40, 0xeeeeee, 88);
    Button(m, "Intro1", 60, 40, 0xffcc00);
    m.Text("CloudMc", "txt", {0, 0, 40, 30});
    m.Place("Cloud", "mc", "CloudMc", 0, 0);
    m.Place("Intro2", "btn", "PanelBtn", 0, 0);
    m.Place("Intro2", "mcCloud", "Cloud", 60, 0);
    Button(m, "PanelBtn", 40, 40, 0x996633);
    Button(m, "Logo", 60, 40, 0x000000);
    m.Symbol("Holder");

    for (int i = 0; i < 14; ++i) {
        m.Place("Index", "btn" + std::to_string(i), "LesBtn", 20 + i * 70, 20);
        m.Place("Index", "mc" + std::to_string(i), "LesMc", 20 + i * 70, 70);
    }
    m.Place("Index", "btnPage0", "PageBtn", 20, 120);
    m.Place("Index", "btnPage1", "PageBtn", 100, 120);
    m.Place("Index", "btnExit", "ExitBtn", 900, 120);
    m.Place("Index", "mcMenu", "PickerArt", 200, 120);
    m.Place("Index", "mcIntro1", "Intro1", 300, 120);
    m.Place("Index", "mcIntro2", "Intro2", 400, 120);
    m.Place("Index", "lesContainer", "Holder", 0, 0);
    m.Place("Index", "mcLogo", "Logo", 900, 700);
    return m.Data();
}

rt::ModuleData Fixture::Menu() {
    ModuleBuilder m("Caidan");
    Button(m, "SectionBtn", 80, 40, 0x6633cc);
    m.Symbol("Host");
    m.Place("Container", "host", "Host", 0, 0);
    for (int i = 0; i < 4; ++i) {
        m.Place("Caidan", "a" + std::to_string(i + 1), "SectionBtn", 20 + i * 100, 200);
    }
    m.Place("Caidan", "btnBack", "SectionBtn", 500, 200);
    m.Place("Caidan", "mubiao", "SectionBtn", 600, 200);
    m.Place("Caidan", "container", "Container", 0, 0);
    return m.Data();
}

rt::ModuleData Fixture::Screen(const std::string& className,
                               const std::vector<std::string>& buttons) {
    ModuleBuilder m("Screen");
    m.Symbol("Screen").className = className;
    Button(m, "StdBtn", 80, 40, 0xcc6600, 2);
    for (std::size_t i = 0; i < StandardButtons().size(); ++i) {
        const std::string& name = StandardButtons()[i];
        for (const std::string& wanted : buttons) {
            if (wanted == name) {
                m.Place("Screen", name, "StdBtn", 20 + static_cast<double>(i) * 100, 300);
            }
        }
    }
    return m.Data();
}

rt::ModuleData Fixture::Feedback(int frames, bool withWrong) {
    ModuleBuilder m("Cheer");
    rt::SymbolData& root = m.Box("Cheer", 100, 100, frames, 0xffdd00);
    root.stops = {frames};
    root.shapes.front().shapes.front().box = {700, 500, 100, 100};
    if (withWrong) {
        m.Box("Cross", 20, 20, 90, 0xff0000).className = "wrong";
        m.Place("Cheer", "cross", "Cross", 820, 500);
    }
    return m.Data();
}

Fixture::Fixture() {
    write("index.json", Shell());
    for (int n = 1; n <= 28; ++n) {
        const std::string folder = "Volume8/lession" + std::to_string(n) + "/";
        write(folder + "caidan.json", Menu());
        touch(folder + "Sounds/Caidan_Intro.mp3");
        touch(folder + "Sounds/Caidan_Mubiao.mp3");
    }
    for (const std::string& screen : Screens()) {
        writeScreen(screen, StandardButtons());
    }
    const std::string lesson = "Volume8/lession" + std::to_string(kLesson) + "/Sounds/";
    for (const char* label :
         {"Qingjing", "TanMi1", "TanMi2", "Game1", "Game2", "Game3", "Baobao"}) {
        touch(lesson + label + "_Intro.mp3");
    }
    touch(lesson + "TanMi1_Sd1.mp3");
    for (const char* name : {"Sd_DJ", "Sd_Mubiao", "Qingjing_Title", "TanMi_Title", "Game_Title",
                             "Game3_Title", "Baobao_Title"}) {
        touch(std::string("Volume8/Shared/Sounds/") + name + ".mp3");
    }
    for (int k = 1; k <= 4; ++k) {
        write("Volume8/Shared/Swfs/dui" + std::to_string(k) + ".json",
              Feedback(kFeedbackFrames, false));
    }
    for (int k = 1; k <= 2; ++k) {
        write("Volume8/Shared/Swfs/cuo" + std::to_string(k) + ".json",
              Feedback(kFeedbackFrames, k == 1));
    }
}

void Fixture::write(const std::string& url, const rt::ModuleData& module) const {
    root_.Write(url, module);
}

void Fixture::touch(const std::string& url) const {
    root_.Touch(url);
}

void Fixture::remove(const std::string& url) const {
    root_.Remove(url);
}

void Fixture::writeScreen(const std::string& module,
                          const std::vector<std::string>& buttons) const {
    write("Volume8/lession" + std::to_string(kLesson) + "/" + module + ".json",
          Screen("test." + module, buttons));
}

}  // namespace shelltest
