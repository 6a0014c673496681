#include "Fixture.h"

#include <atomic>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

namespace shelltest {

namespace {

rt::Shape Rect(double x, double y, double w, double h, rt::Rgb fill) {
    rt::Shape s;
    s.kind = rt::Shape::Kind::Rectangle;
    s.box = {x, y, w, h};
    s.fill = fill;
    return s;
}

rt::SymbolData Box(const std::string& name, double w, double h, rt::Rgb fill, int frames = 1) {
    rt::SymbolData sym;
    sym.name = name;
    sym.frameCount = frames;
    sym.shapes.push_back({{1, frames}, {Rect(0, 0, w, h, fill)}});
    if (frames > 1) {
        sym.stops = {1};
    }
    return sym;
}

rt::SymbolData Empty(const std::string& name) {
    rt::SymbolData sym;
    sym.name = name;
    return sym;
}

rt::Placement Place(const std::string& name, const std::string& symbol, double x, double y,
                    int frames = 1) {
    rt::Placement p;
    p.name = name;
    p.symbol = symbol;
    p.frames = {1, frames};
    p.matrix = rt::Matrix::translation(x, y);
    return p;
}

rt::Placement Text(const std::string& name, double w, double h) {
    rt::Placement p;
    p.name = name;
    rt::TextField field;
    field.box = {0, 0, w, h};
    p.text = field;
    return p;
}

void Add(rt::ModuleData& m, rt::SymbolData sym) {
    std::string name = sym.name;
    m.symbols.emplace(std::move(name), std::move(sym));
}

std::filesystem::path UniqueDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("volume8-shell-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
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
    rt::ModuleData m;
    m.stage = rt::StageInfo{};
    m.root = "Index";
    rt::SymbolData root = Empty("Index");
    root.className = "Index";
    Add(m, Box("LesBtn", 60, 40, 0x3366cc));
    Add(m, Box("LesMc", 60, 10, 0x99ccff));
    rt::SymbolData page = Box("PageBtn", 60, 40, 0x33aa33);
    page.children.push_back(Text("txt", 60, 40));
    Add(m, page);
    Add(m, Box("ExitBtn", 60, 40, 0xcc3333));
    Add(m, Box("PickerArt", 60, 40, 0xeeeeee, 88));
    Add(m, Box("Intro1", 60, 40, 0xffcc00));
    rt::SymbolData cloudMc = Empty("CloudMc");
    cloudMc.children.push_back(Text("txt", 40, 30));
    Add(m, cloudMc);
    rt::SymbolData cloud = Empty("Cloud");
    cloud.children.push_back(Place("mc", "CloudMc", 0, 0));
    Add(m, cloud);
    rt::SymbolData intro2 = Empty("Intro2");
    intro2.children.push_back(Place("btn", "PanelBtn", 0, 0));
    intro2.children.push_back(Place("mcCloud", "Cloud", 60, 0));
    Add(m, intro2);
    Add(m, Box("PanelBtn", 40, 40, 0x996633));
    Add(m, Box("Logo", 60, 40, 0x000000));
    Add(m, Empty("Holder"));

    for (int i = 0; i < 14; ++i) {
        root.children.push_back(Place("btn" + std::to_string(i), "LesBtn", 20 + i * 70, 20));
        root.children.push_back(Place("mc" + std::to_string(i), "LesMc", 20 + i * 70, 70));
    }
    root.children.push_back(Place("btnPage0", "PageBtn", 20, 120));
    root.children.push_back(Place("btnPage1", "PageBtn", 100, 120));
    root.children.push_back(Place("btnExit", "ExitBtn", 900, 120));
    root.children.push_back(Place("mcMenu", "PickerArt", 200, 120));
    root.children.push_back(Place("mcIntro1", "Intro1", 300, 120));
    root.children.push_back(Place("mcIntro2", "Intro2", 400, 120));
    root.children.push_back(Place("lesContainer", "Holder", 0, 0));
    root.children.push_back(Place("mcLogo", "Logo", 900, 700));
    Add(m, root);
    return m;
}

rt::ModuleData Fixture::Menu() {
    rt::ModuleData m;
    m.root = "Caidan";
    rt::SymbolData root = Empty("Caidan");
    Add(m, Box("SectionBtn", 80, 40, 0x6633cc));
    Add(m, Empty("Host"));
    rt::SymbolData container = Empty("Container");
    container.children.push_back(Place("host", "Host", 0, 0));
    Add(m, container);
    for (int i = 0; i < 4; ++i) {
        root.children.push_back(
            Place("a" + std::to_string(i + 1), "SectionBtn", 20 + i * 100, 200));
    }
    root.children.push_back(Place("btnBack", "SectionBtn", 500, 200));
    root.children.push_back(Place("mubiao", "SectionBtn", 600, 200));
    root.children.push_back(Place("container", "Container", 0, 0));
    Add(m, root);
    return m;
}

rt::ModuleData Fixture::Screen(const std::string& className,
                               const std::vector<std::string>& buttons) {
    rt::ModuleData m;
    m.root = "Screen";
    rt::SymbolData root = Empty("Screen");
    root.className = className;
    Add(m, Box("StdBtn", 80, 40, 0xcc6600, 2));
    for (std::size_t i = 0; i < StandardButtons().size(); ++i) {
        const std::string& name = StandardButtons()[i];
        for (const std::string& wanted : buttons) {
            if (wanted == name) {
                root.children.push_back(
                    Place(name, "StdBtn", 20 + static_cast<double>(i) * 100, 300));
            }
        }
    }
    Add(m, root);
    return m;
}

rt::ModuleData Fixture::Feedback(int frames, bool withWrong) {
    rt::ModuleData m;
    m.root = "Cheer";
    rt::SymbolData root = Box("Cheer", 100, 100, 0xffdd00, frames);
    root.stops = {frames};
    root.shapes.front().shapes.front().box = {700, 500, 100, 100};
    if (withWrong) {
        rt::SymbolData cross = Box("Cross", 20, 20, 0xff0000, 90);
        cross.stops.clear();
        cross.className = "wrong";
        Add(m, cross);
        root.children.push_back(Place("cross", "Cross", 820, 500, frames));
    }
    Add(m, root);
    return m;
}

Fixture::Fixture() : root_(UniqueDir()) {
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

Fixture::~Fixture() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void Fixture::write(const std::string& url, const rt::ModuleData& module) const {
    const auto file = root_ / url;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << rt::writeModule(module);
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void Fixture::touch(const std::string& url) const {
    const auto file = root_ / url;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
}

void Fixture::remove(const std::string& url) const {
    std::filesystem::remove(root_ / url);
}

void Fixture::writeScreen(const std::string& module,
                          const std::vector<std::string>& buttons) const {
    write("Volume8/lession" + std::to_string(kLesson) + "/" + module + ".json",
          Screen("test." + module, buttons));
}

}  // namespace shelltest
