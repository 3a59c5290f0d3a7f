// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-FileCopyrightText: 2013-2023 Paul Hallett and PokeAPI contributors
// SPDX-License-Identifier: MIT AND BSD-3-Clause
#include "engine/species.h"

#include <cstdint>
#include <utility>

#include "engine/nameindex.h"

namespace orvane {
namespace {

// English name, base Attack, Defense, Special Attack, Special Defense, Speed,
// the names in Japanese, German, French, Italian, Spanish and Korean, and the
// Japanese name's romanisation. Special Attack and Special Defense are the two
// separate stats of the second-generation games. The other languages' names
// are PokeAPI's (data/v2/csv/pokemon_species_names.csv, BSD-3-Clause), but
// for two Korean names: PokeAPI has the later games' 슈륙챙이 (#61) and 덩쿠리
// (#114), the Korean Gold and Silver show 수륙챙이 and 덩구리.
// clang-format off
constexpr std::array<SpeciesEntry, kSpeciesCount> kTable = {{
    {"Bulbasaur", {49, 49, 65, 65, 45}, {"フシギダネ", "Bisasam", "Bulbizarre", "Bulbasaur", "Bulbasaur", "이상해씨"}, "Fushigidane"},
    {"Ivysaur", {62, 63, 80, 80, 60}, {"フシギソウ", "Bisaknosp", "Herbizarre", "Ivysaur", "Ivysaur", "이상해풀"}, "Fushigisou"},
    {"Venusaur", {82, 83, 100, 100, 80}, {"フシギバナ", "Bisaflor", "Florizarre", "Venusaur", "Venusaur", "이상해꽃"}, "Fushigibana"},
    {"Charmander", {52, 43, 60, 50, 65}, {"ヒトカゲ", "Glumanda", "Salamèche", "Charmander", "Charmander", "파이리"}, "Hitokage"},
    {"Charmeleon", {64, 56, 80, 65, 80}, {"リザード", "Glutexo", "Reptincel", "Charmeleon", "Charmeleon", "리자드"}, "Lizardo"},
    {"Charizard", {84, 78, 109, 85, 100}, {"リザードン", "Glurak", "Dracaufeu", "Charizard", "Charizard", "리자몽"}, "Lizardon"},
    {"Squirtle", {48, 65, 50, 64, 43}, {"ゼニガメ", "Schiggy", "Carapuce", "Squirtle", "Squirtle", "꼬부기"}, "Zenigame"},
    {"Wartortle", {63, 80, 65, 80, 58}, {"カメール", "Schillok", "Carabaffe", "Wartortle", "Wartortle", "어니부기"}, "Kameil"},
    {"Blastoise", {83, 100, 85, 105, 78}, {"カメックス", "Turtok", "Tortank", "Blastoise", "Blastoise", "거북왕"}, "Kamex"},
    {"Caterpie", {30, 35, 20, 20, 45}, {"キャタピー", "Raupy", "Chenipan", "Caterpie", "Caterpie", "캐터피"}, "Caterpie"},
    {"Metapod", {20, 55, 25, 25, 30}, {"トランセル", "Safcon", "Chrysacier", "Metapod", "Metapod", "단데기"}, "Transel"},
    {"Butterfree", {45, 50, 80, 80, 70}, {"バタフリー", "Smettbo", "Papilusion", "Butterfree", "Butterfree", "버터플"}, "Butterfree"},
    {"Weedle", {35, 30, 20, 20, 50}, {"ビードル", "Hornliu", "Aspicot", "Weedle", "Weedle", "뿔충이"}, "Beedle"},
    {"Kakuna", {25, 50, 25, 25, 35}, {"コクーン", "Kokuna", "Coconfort", "Kakuna", "Kakuna", "딱충이"}, "Cocoon"},
    {"Beedrill", {80, 40, 45, 80, 75}, {"スピアー", "Bibor", "Dardargnan", "Beedrill", "Beedrill", "독침붕"}, "Spear"},
    {"Pidgey", {45, 40, 35, 35, 56}, {"ポッポ", "Taubsi", "Roucool", "Pidgey", "Pidgey", "구구"}, "Poppo"},
    {"Pidgeotto", {60, 55, 50, 50, 71}, {"ピジョン", "Tauboga", "Roucoups", "Pidgeotto", "Pidgeotto", "피죤"}, "Pigeon"},
    {"Pidgeot", {80, 75, 70, 70, 91}, {"ピジョット", "Tauboss", "Roucarnage", "Pidgeot", "Pidgeot", "피죤투"}, "Pigeot"},
    {"Rattata", {56, 35, 25, 35, 72}, {"コラッタ", "Rattfratz", "Rattata", "Rattata", "Rattata", "꼬렛"}, "Koratta"},
    {"Raticate", {81, 60, 50, 70, 97}, {"ラッタ", "Rattikarl", "Rattatac", "Raticate", "Raticate", "레트라"}, "Ratta"},
    {"Spearow", {60, 30, 31, 31, 70}, {"オニスズメ", "Habitak", "Piafabec", "Spearow", "Spearow", "깨비참"}, "Onisuzume"},
    {"Fearow", {90, 65, 61, 61, 100}, {"オニドリル", "Ibitak", "Rapasdepic", "Fearow", "Fearow", "깨비드릴조"}, "Onidrill"},
    {"Ekans", {60, 44, 40, 54, 55}, {"アーボ", "Rettan", "Abo", "Ekans", "Ekans", "아보"}, "Arbo"},
    {"Arbok", {85, 69, 65, 79, 80}, {"アーボック", "Arbok", "Arbok", "Arbok", "Arbok", "아보크"}, "Arbok"},
    {"Pikachu", {55, 30, 50, 40, 90}, {"ピカチュウ", "Pikachu", "Pikachu", "Pikachu", "Pikachu", "피카츄"}, "Pikachu"},
    {"Raichu", {90, 55, 90, 80, 100}, {"ライチュウ", "Raichu", "Raichu", "Raichu", "Raichu", "라이츄"}, "Raichu"},
    {"Sandshrew", {75, 85, 20, 30, 40}, {"サンド", "Sandan", "Sabelette", "Sandshrew", "Sandshrew", "모래두지"}, "Sand"},
    {"Sandslash", {100, 110, 65, 55, 65}, {"サンドパン", "Sandamer", "Sablaireau", "Sandslash", "Sandslash", "고지"}, "Sandpan"},
    {"Nidoran Female", {47, 52, 40, 40, 41}, {"ニドラン♀", "Nidoran♀", "Nidoran♀", "Nidoran♀", "Nidoran♀", "니드런♀"}, "Nidoran♀"},
    {"Nidorina", {62, 67, 55, 55, 56}, {"ニドリーナ", "Nidorina", "Nidorina", "Nidorina", "Nidorina", "니드리나"}, "Nidorina"},
    {"Nidoqueen", {82, 87, 75, 85, 76}, {"ニドクイン", "Nidoqueen", "Nidoqueen", "Nidoqueen", "Nidoqueen", "니드퀸"}, "Nidoqueen"},
    {"Nidoran Male", {57, 40, 40, 40, 50}, {"ニドラン♂", "Nidoran♂", "Nidoran♂", "Nidoran♂", "Nidoran♂", "니드런♂"}, "Nidoran♂"},
    {"Nidorino", {72, 57, 55, 55, 65}, {"ニドリーノ", "Nidorino", "Nidorino", "Nidorino", "Nidorino", "니드리노"}, "Nidorino"},
    {"Nidoking", {92, 77, 85, 75, 85}, {"ニドキング", "Nidoking", "Nidoking", "Nidoking", "Nidoking", "니드킹"}, "Nidoking"},
    {"Clefairy", {45, 48, 60, 65, 35}, {"ピッピ", "Piepi", "Mélofée", "Clefairy", "Clefairy", "삐삐"}, "Pippi"},
    {"Clefable", {70, 73, 85, 90, 60}, {"ピクシー", "Pixi", "Mélodelfe", "Clefable", "Clefable", "픽시"}, "Pixy"},
    {"Vulpix", {41, 40, 50, 65, 65}, {"ロコン", "Vulpix", "Goupix", "Vulpix", "Vulpix", "식스테일"}, "Rokon"},
    {"Ninetales", {76, 75, 81, 100, 100}, {"キュウコン", "Vulnona", "Feunard", "Ninetales", "Ninetales", "나인테일"}, "Kyukon"},
    {"Jigglypuff", {45, 20, 45, 25, 20}, {"プリン", "Pummeluff", "Rondoudou", "Jigglypuff", "Jigglypuff", "푸린"}, "Purin"},
    {"Wigglytuff", {70, 45, 75, 50, 45}, {"プクリン", "Knuddeluff", "Grodoudou", "Wigglytuff", "Wigglytuff", "푸크린"}, "Pukurin"},
    {"Zubat", {45, 35, 30, 40, 55}, {"ズバット", "Zubat", "Nosferapti", "Zubat", "Zubat", "주뱃"}, "Zubat"},
    {"Golbat", {80, 70, 65, 75, 90}, {"ゴルバット", "Golbat", "Nosferalto", "Golbat", "Golbat", "골뱃"}, "Golbat"},
    {"Oddish", {50, 55, 75, 65, 30}, {"ナゾノクサ", "Myrapla", "Mystherbe", "Oddish", "Oddish", "뚜벅쵸"}, "Nazonokusa"},
    {"Gloom", {65, 70, 85, 75, 40}, {"クサイハナ", "Duflor", "Ortide", "Gloom", "Gloom", "냄새꼬"}, "Kusaihana"},
    {"Vileplume", {80, 85, 100, 90, 50}, {"ラフレシア", "Giflor", "Rafflesia", "Vileplume", "Vileplume", "라플레시아"}, "Ruffresia"},
    {"Paras", {70, 55, 45, 55, 25}, {"パラス", "Paras", "Paras", "Paras", "Paras", "파라스"}, "Paras"},
    {"Parasect", {95, 80, 60, 80, 30}, {"パラセクト", "Parasek", "Parasect", "Parasect", "Parasect", "파라섹트"}, "Parasect"},
    {"Venonat", {55, 50, 40, 55, 45}, {"コンパン", "Bluzuk", "Mimitoss", "Venonat", "Venonat", "콘팡"}, "Kongpang"},
    {"Venomoth", {65, 60, 90, 75, 90}, {"モルフォン", "Omot", "Aéromite", "Venomoth", "Venomoth", "도나리"}, "Morphon"},
    {"Diglett", {55, 25, 35, 45, 95}, {"ディグダ", "Digda", "Taupiqueur", "Diglett", "Diglett", "디그다"}, "Digda"},
    {"Dugtrio", {80, 50, 50, 70, 120}, {"ダグトリオ", "Digdri", "Triopikeur", "Dugtrio", "Dugtrio", "닥트리오"}, "Dugtrio"},
    {"Meowth", {45, 35, 40, 40, 90}, {"ニャース", "Mauzi", "Miaouss", "Meowth", "Meowth", "나옹"}, "Nyarth"},
    {"Persian", {70, 60, 65, 65, 115}, {"ペルシアン", "Snobilikat", "Persian", "Persian", "Persian", "페르시온"}, "Persian"},
    {"Psyduck", {52, 48, 65, 50, 55}, {"コダック", "Enton", "Psykokwak", "Psyduck", "Psyduck", "고라파덕"}, "Koduck"},
    {"Golduck", {82, 78, 95, 80, 85}, {"ゴルダック", "Entoron", "Akwakwak", "Golduck", "Golduck", "골덕"}, "Golduck"},
    {"Mankey", {80, 35, 35, 45, 70}, {"マンキー", "Menki", "Férosinge", "Mankey", "Mankey", "망키"}, "Mankey"},
    {"Primeape", {105, 60, 60, 60, 95}, {"オコリザル", "Rasaff", "Colossinge", "Primeape", "Primeape", "성원숭"}, "Okorizaru"},
    {"Growlithe", {70, 45, 70, 50, 60}, {"ガーディ", "Fukano", "Caninos", "Growlithe", "Growlithe", "가디"}, "Gardie"},
    {"Arcanine", {110, 80, 100, 80, 95}, {"ウインディ", "Arkani", "Arcanin", "Arcanine", "Arcanine", "윈디"}, "Windie"},
    {"Poliwag", {50, 40, 40, 40, 90}, {"ニョロモ", "Quapsel", "Ptitard", "Poliwag", "Poliwag", "발챙이"}, "Nyoromo"},
    {"Poliwhirl", {65, 65, 50, 50, 90}, {"ニョロゾ", "Quaputzi", "Têtarte", "Poliwhirl", "Poliwhirl", "수륙챙이"}, "Nyorozo"},
    {"Poliwrath", {85, 95, 70, 90, 70}, {"ニョロボン", "Quappo", "Tartard", "Poliwrath", "Poliwrath", "강챙이"}, "Nyorobon"},
    {"Abra", {20, 15, 105, 55, 90}, {"ケーシィ", "Abra", "Abra", "Abra", "Abra", "캐이시"}, "Casey"},
    {"Kadabra", {35, 30, 120, 70, 105}, {"ユンゲラー", "Kadabra", "Kadabra", "Kadabra", "Kadabra", "윤겔라"}, "Yungerer"},
    {"Alakazam", {50, 45, 135, 85, 120}, {"フーディン", "Simsala", "Alakazam", "Alakazam", "Alakazam", "후딘"}, "Foodin"},
    {"Machop", {80, 50, 35, 35, 35}, {"ワンリキー", "Machollo", "Machoc", "Machop", "Machop", "알통몬"}, "Wanriky"},
    {"Machoke", {100, 70, 50, 60, 45}, {"ゴーリキー", "Maschock", "Machopeur", "Machoke", "Machoke", "근육몬"}, "Goriky"},
    {"Machamp", {130, 80, 65, 85, 55}, {"カイリキー", "Machomei", "Mackogneur", "Machamp", "Machamp", "괴력몬"}, "Kairiky"},
    {"Bellsprout", {75, 35, 70, 30, 40}, {"マダツボミ", "Knofensa", "Chétiflor", "Bellsprout", "Bellsprout", "모다피"}, "Madatsubomi"},
    {"Weepinbell", {90, 50, 85, 45, 55}, {"ウツドン", "Ultrigaria", "Boustiflor", "Weepinbell", "Weepinbell", "우츠동"}, "Utsudon"},
    {"Victreebel", {105, 65, 100, 60, 70}, {"ウツボット", "Sarzenia", "Empiflor", "Victreebel", "Victreebel", "우츠보트"}, "Utsubot"},
    {"Tentacool", {40, 35, 50, 100, 70}, {"メノクラゲ", "Tentacha", "Tentacool", "Tentacool", "Tentacool", "왕눈해"}, "Menokurage"},
    {"Tentacruel", {70, 65, 80, 120, 100}, {"ドククラゲ", "Tentoxa", "Tentacruel", "Tentacruel", "Tentacruel", "독파리"}, "Dokukurage"},
    {"Geodude", {80, 100, 30, 30, 20}, {"イシツブテ", "Kleinstein", "Racaillou", "Geodude", "Geodude", "꼬마돌"}, "Isitsubute"},
    {"Graveler", {95, 115, 45, 45, 35}, {"ゴローン", "Georok", "Gravalanch", "Graveler", "Graveler", "데구리"}, "Golone"},
    {"Golem", {110, 130, 55, 65, 45}, {"ゴローニャ", "Geowaz", "Grolem", "Golem", "Golem", "딱구리"}, "Golonya"},
    {"Ponyta", {85, 55, 65, 65, 90}, {"ポニータ", "Ponita", "Ponyta", "Ponyta", "Ponyta", "포니타"}, "Ponyta"},
    {"Rapidash", {100, 70, 80, 80, 105}, {"ギャロップ", "Gallopa", "Galopa", "Rapidash", "Rapidash", "날쌩마"}, "Gallop"},
    {"Slowpoke", {65, 65, 40, 40, 15}, {"ヤドン", "Flegmon", "Ramoloss", "Slowpoke", "Slowpoke", "야돈"}, "Yadon"},
    {"Slowbro", {75, 110, 100, 80, 30}, {"ヤドラン", "Lahmus", "Flagadoss", "Slowbro", "Slowbro", "야도란"}, "Yadoran"},
    {"Magnemite", {35, 70, 95, 55, 45}, {"コイル", "Magnetilo", "Magnéti", "Magnemite", "Magnemite", "코일"}, "Coil"},
    {"Magneton", {60, 95, 120, 70, 70}, {"レアコイル", "Magneton", "Magnéton", "Magneton", "Magneton", "레어코일"}, "Rarecoil"},
    {"Farfetch'd", {65, 55, 58, 62, 60}, {"カモネギ", "Porenta", "Canarticho", "Farfetch’d", "Farfetch’d", "파오리"}, "Kamonegi"},
    {"Doduo", {85, 45, 35, 35, 75}, {"ドードー", "Dodu", "Doduo", "Doduo", "Doduo", "두두"}, "Dodo"},
    {"Dodrio", {110, 70, 60, 60, 100}, {"ドードリオ", "Dodri", "Dodrio", "Dodrio", "Dodrio", "두트리오"}, "Dodorio"},
    {"Seel", {45, 55, 45, 70, 45}, {"パウワウ", "Jurob", "Otaria", "Seel", "Seel", "쥬쥬"}, "Pawou"},
    {"Dewgong", {70, 80, 70, 95, 70}, {"ジュゴン", "Jugong", "Lamantine", "Dewgong", "Dewgong", "쥬레곤"}, "Jugon"},
    {"Grimer", {80, 50, 40, 50, 25}, {"ベトベター", "Sleima", "Tadmorv", "Grimer", "Grimer", "질퍽이"}, "Betbeter"},
    {"Muk", {105, 75, 65, 100, 50}, {"ベトベトン", "Sleimok", "Grotadmorv", "Muk", "Muk", "질뻐기"}, "Betbeton"},
    {"Shellder", {65, 100, 45, 25, 40}, {"シェルダー", "Muschas", "Kokiyas", "Shellder", "Shellder", "셀러"}, "Shellder"},
    {"Cloyster", {95, 180, 85, 45, 70}, {"パルシェン", "Austos", "Crustabri", "Cloyster", "Cloyster", "파르셀"}, "Parshen"},
    {"Gastly", {35, 30, 100, 35, 80}, {"ゴース", "Nebulak", "Fantominus", "Gastly", "Gastly", "고오스"}, "Ghos"},
    {"Haunter", {50, 45, 115, 55, 95}, {"ゴースト", "Alpollo", "Spectrum", "Haunter", "Haunter", "고우스트"}, "Ghost"},
    {"Gengar", {65, 60, 130, 75, 110}, {"ゲンガー", "Gengar", "Ectoplasma", "Gengar", "Gengar", "팬텀"}, "Gangar"},
    {"Onix", {45, 160, 30, 45, 70}, {"イワーク", "Onix", "Onix", "Onix", "Onix", "롱스톤"}, "Iwark"},
    {"Drowzee", {48, 45, 43, 90, 42}, {"スリープ", "Traumato", "Soporifik", "Drowzee", "Drowzee", "슬리프"}, "Sleepe"},
    {"Hypno", {73, 70, 73, 115, 67}, {"スリーパー", "Hypno", "Hypnomade", "Hypno", "Hypno", "슬리퍼"}, "Sleeper"},
    {"Krabby", {105, 90, 25, 25, 50}, {"クラブ", "Krabby", "Krabby", "Krabby", "Krabby", "크랩"}, "Crab"},
    {"Kingler", {130, 115, 50, 50, 75}, {"キングラー", "Kingler", "Krabboss", "Kingler", "Kingler", "킹크랩"}, "Kingler"},
    {"Voltorb", {30, 50, 55, 55, 100}, {"ビリリダマ", "Voltobal", "Voltorbe", "Voltorb", "Voltorb", "찌리리공"}, "Biriridama"},
    {"Electrode", {50, 70, 80, 80, 140}, {"マルマイン", "Lektrobal", "Électrode", "Electrode", "Electrode", "붐볼"}, "Marumine"},
    {"Exeggcute", {40, 80, 60, 45, 40}, {"タマタマ", "Owei", "Noeunoeuf", "Exeggcute", "Exeggcute", "아라리"}, "Tamatama"},
    {"Exeggutor", {95, 85, 125, 65, 55}, {"ナッシー", "Kokowei", "Noadkoko", "Exeggutor", "Exeggutor", "나시"}, "Nassy"},
    {"Cubone", {50, 95, 40, 50, 35}, {"カラカラ", "Tragosso", "Osselait", "Cubone", "Cubone", "탕구리"}, "Karakara"},
    {"Marowak", {80, 110, 50, 80, 45}, {"ガラガラ", "Knogga", "Ossatueur", "Marowak", "Marowak", "텅구리"}, "Garagara"},
    {"Hitmonlee", {120, 53, 35, 110, 87}, {"サワムラー", "Kicklee", "Kicklee", "Hitmonlee", "Hitmonlee", "시라소몬"}, "Sawamular"},
    {"Hitmonchan", {105, 79, 35, 110, 76}, {"エビワラー", "Nockchan", "Tygnon", "Hitmonchan", "Hitmonchan", "홍수몬"}, "Ebiwalar"},
    {"Lickitung", {55, 75, 60, 45, 30}, {"ベロリンガ", "Schlurp", "Excelangue", "Lickitung", "Lickitung", "내루미"}, "Beroringa"},
    {"Koffing", {65, 95, 60, 45, 35}, {"ドガース", "Smogon", "Smogo", "Koffing", "Koffing", "또가스"}, "Dogars"},
    {"Weezing", {90, 120, 85, 70, 60}, {"マタドガス", "Smogmog", "Smogogo", "Weezing", "Weezing", "또도가스"}, "Matadogas"},
    {"Rhyhorn", {85, 95, 30, 30, 25}, {"サイホーン", "Rihorn", "Rhinocorne", "Rhyhorn", "Rhyhorn", "뿔카노"}, "Sihorn"},
    {"Rhydon", {130, 120, 45, 45, 40}, {"サイドン", "Rizeros", "Rhinoféros", "Rhydon", "Rhydon", "코뿌리"}, "Sidon"},
    {"Chansey", {5, 5, 35, 105, 50}, {"ラッキー", "Chaneira", "Leveinard", "Chansey", "Chansey", "럭키"}, "Lucky"},
    {"Tangela", {55, 115, 100, 40, 60}, {"モンジャラ", "Tangela", "Saquedeneu", "Tangela", "Tangela", "덩구리"}, "Monjara"},
    {"Kangaskhan", {95, 80, 40, 80, 90}, {"ガルーラ", "Kangama", "Kangourex", "Kangaskhan", "Kangaskhan", "캥카"}, "Garura"},
    {"Horsea", {40, 70, 70, 25, 60}, {"タッツー", "Seeper", "Hypotrempe", "Horsea", "Horsea", "쏘드라"}, "Tattu"},
    {"Seadra", {65, 95, 95, 45, 85}, {"シードラ", "Seemon", "Hypocéan", "Seadra", "Seadra", "시드라"}, "Seadra"},
    {"Goldeen", {67, 60, 35, 50, 63}, {"トサキント", "Goldini", "Poissirène", "Goldeen", "Goldeen", "콘치"}, "Tosakinto"},
    {"Seaking", {92, 65, 65, 80, 68}, {"アズマオウ", "Golking", "Poissoroy", "Seaking", "Seaking", "왕콘치"}, "Azumao"},
    {"Staryu", {45, 55, 70, 55, 85}, {"ヒトデマン", "Sterndu", "Stari", "Staryu", "Staryu", "별가사리"}, "Hitodeman"},
    {"Starmie", {75, 85, 100, 85, 115}, {"スターミー", "Starmie", "Staross", "Starmie", "Starmie", "아쿠스타"}, "Starmie"},
    {"Mr. Mime", {45, 65, 100, 120, 90}, {"バリヤード", "Pantimos", "M. Mime", "Mr. Mime", "Mr. Mime", "마임맨"}, "Barrierd"},
    {"Scyther", {110, 80, 55, 80, 105}, {"ストライク", "Sichlor", "Insécateur", "Scyther", "Scyther", "스라크"}, "Strike"},
    {"Jynx", {50, 35, 115, 95, 95}, {"ルージュラ", "Rossana", "Lippoutou", "Jynx", "Jynx", "루주라"}, "Rougela"},
    {"Electabuzz", {83, 57, 95, 85, 105}, {"エレブー", "Elektek", "Élektek", "Electabuzz", "Electabuzz", "에레브"}, "Eleboo"},
    {"Magamar", {95, 57, 100, 85, 93}, {"ブーバー", "Magmar", "Magmar", "Magmar", "Magmar", "마그마"}, "Boober"},
    {"Pinsir", {125, 100, 55, 70, 85}, {"カイロス", "Pinsir", "Scarabrute", "Pinsir", "Pinsir", "쁘사이저"}, "Kailios"},
    {"Tauros", {100, 95, 40, 70, 110}, {"ケンタロス", "Tauros", "Tauros", "Tauros", "Tauros", "켄타로스"}, "Kentauros"},
    {"Magikarp", {10, 55, 15, 20, 80}, {"コイキング", "Karpador", "Magicarpe", "Magikarp", "Magikarp", "잉어킹"}, "Koiking"},
    {"Gyarados", {125, 79, 60, 100, 81}, {"ギャラドス", "Garados", "Léviator", "Gyarados", "Gyarados", "갸라도스"}, "Gyarados"},
    {"Lapras", {85, 80, 85, 95, 60}, {"ラプラス", "Lapras", "Lokhlass", "Lapras", "Lapras", "라프라스"}, "Laplace"},
    {"Ditto", {48, 48, 48, 48, 48}, {"メタモン", "Ditto", "Métamorph", "Ditto", "Ditto", "메타몽"}, "Metamon"},
    {"Eevee", {55, 50, 45, 65, 55}, {"イーブイ", "Evoli", "Évoli", "Eevee", "Eevee", "이브이"}, "Eievui"},
    {"Vaporeon", {65, 60, 110, 95, 65}, {"シャワーズ", "Aquana", "Aquali", "Vaporeon", "Vaporeon", "샤미드"}, "Showers"},
    {"Jolteon", {65, 60, 110, 95, 130}, {"サンダース", "Blitza", "Voltali", "Jolteon", "Jolteon", "쥬피썬더"}, "Thunders"},
    {"Flareon", {130, 60, 95, 110, 65}, {"ブースター", "Flamara", "Pyroli", "Flareon", "Flareon", "부스터"}, "Booster"},
    {"Porygon", {60, 70, 85, 75, 40}, {"ポリゴン", "Porygon", "Porygon", "Porygon", "Porygon", "폴리곤"}, "Porygon"},
    {"Omanyte", {40, 100, 90, 55, 35}, {"オムナイト", "Amonitas", "Amonita", "Omanyte", "Omanyte", "암나이트"}, "Omnite"},
    {"Omastar", {60, 125, 115, 70, 55}, {"オムスター", "Amoroso", "Amonistar", "Omastar", "Omastar", "암스타"}, "Omstar"},
    {"Kabuto", {80, 90, 55, 45, 55}, {"カブト", "Kabuto", "Kabuto", "Kabuto", "Kabuto", "투구"}, "Kabuto"},
    {"Kabutops", {115, 105, 65, 70, 80}, {"カブトプス", "Kabutops", "Kabutops", "Kabutops", "Kabutops", "투구푸스"}, "Kabutops"},
    {"Aerodactyl", {105, 65, 60, 75, 130}, {"プテラ", "Aerodactyl", "Ptéra", "Aerodactyl", "Aerodactyl", "프테라"}, "Ptera"},
    {"Snorlax", {110, 65, 65, 110, 30}, {"カビゴン", "Relaxo", "Ronflex", "Snorlax", "Snorlax", "잠만보"}, "Kabigon"},
    {"Articuno", {85, 100, 95, 125, 85}, {"フリーザー", "Arktos", "Artikodin", "Articuno", "Articuno", "프리져"}, "Freezer"},
    {"Zapdos", {90, 85, 125, 90, 100}, {"サンダー", "Zapdos", "Électhor", "Zapdos", "Zapdos", "썬더"}, "Thunder"},
    {"Moltres", {100, 90, 125, 85, 90}, {"ファイヤー", "Lavados", "Sulfura", "Moltres", "Moltres", "파이어"}, "Fire"},
    {"Dratini", {64, 45, 50, 50, 50}, {"ミニリュウ", "Dratini", "Minidraco", "Dratini", "Dratini", "미뇽"}, "Miniryu"},
    {"Dragonair", {84, 65, 70, 70, 70}, {"ハクリュー", "Dragonir", "Draco", "Dragonair", "Dragonair", "신뇽"}, "Hakuryu"},
    {"Dragonite", {134, 95, 100, 100, 80}, {"カイリュー", "Dragoran", "Dracolosse", "Dragonite", "Dragonite", "망나뇽"}, "Kairyu"},
    {"Mewtwo", {110, 90, 154, 90, 130}, {"ミュウツー", "Mewtu", "Mewtwo", "Mewtwo", "Mewtwo", "뮤츠"}, "Mewtwo"},
    {"Mew", {100, 100, 100, 100, 100}, {"ミュウ", "Mew", "Mew", "Mew", "Mew", "뮤"}, "Mew"},
    {"Chikorita", {49, 65, 49, 65, 45}, {"チコリータ", "Endivie", "Germignon", "Chikorita", "Chikorita", "치코리타"}, "Chicorita"},
    {"Bayleef", {62, 80, 63, 80, 60}, {"ベイリーフ", "Lorblatt", "Macronium", "Bayleef", "Bayleef", "베이리프"}, "Bayleaf"},
    {"Meganium", {82, 100, 83, 100, 80}, {"メガニウム", "Meganie", "Méganium", "Meganium", "Meganium", "메가니움"}, "Meganium"},
    {"Cyndaquil", {52, 43, 60, 50, 65}, {"ヒノアラシ", "Feurigel", "Héricendre", "Cyndaquil", "Cyndaquil", "브케인"}, "Hinoarashi"},
    {"Quilava", {64, 58, 80, 65, 80}, {"マグマラシ", "Igelavar", "Feurisson", "Quilava", "Quilava", "마그케인"}, "Magmarashi"},
    {"Typhlosion", {84, 78, 109, 85, 100}, {"バクフーン", "Tornupto", "Typhlosion", "Typhlosion", "Typhlosion", "블레이범"}, "Bakphoon"},
    {"Totodile", {65, 64, 44, 48, 43}, {"ワニノコ", "Karnimani", "Kaiminus", "Totodile", "Totodile", "리아코"}, "Waninoko"},
    {"Croconaw", {80, 80, 59, 63, 58}, {"アリゲイツ", "Tyracroc", "Crocrodil", "Croconaw", "Croconaw", "엘리게이"}, "Alligates"},
    {"Feraligatr", {105, 100, 79, 83, 78}, {"オーダイル", "Impergator", "Aligatueur", "Feraligatr", "Feraligatr", "장크로다일"}, "Ordile"},
    {"Sentret", {46, 34, 35, 45, 20}, {"オタチ", "Wiesor", "Fouinette", "Sentret", "Sentret", "꼬리선"}, "Otachi"},
    {"Furret", {76, 64, 45, 55, 90}, {"オオタチ", "Wiesenior", "Fouinar", "Furret", "Furret", "다꼬리"}, "Ootachi"},
    {"Hoothoot", {30, 30, 36, 56, 50}, {"ホーホー", "Hoothoot", "Hoothoot", "Hoothoot", "Hoothoot", "부우부"}, "Hoho"},
    {"Noctowl", {50, 50, 76, 96, 70}, {"ヨルノズク", "Noctuh", "Noarfang", "Noctowl", "Noctowl", "야부엉"}, "Yorunozuku"},
    {"Ledyba", {20, 30, 40, 80, 55}, {"レディバ", "Ledyba", "Coxy", "Ledyba", "Ledyba", "레디바"}, "Rediba"},
    {"Ledian", {35, 50, 55, 110, 85}, {"レディアン", "Ledian", "Coxyclaque", "Ledian", "Ledian", "레디안"}, "Redian"},
    {"Spinarak", {60, 40, 40, 40, 30}, {"イトマル", "Webarak", "Mimigal", "Spinarak", "Spinarak", "페이검"}, "Itomaru"},
    {"Ariados", {90, 70, 60, 60, 40}, {"アリアドス", "Ariados", "Migalos", "Ariados", "Ariados", "아리아도스"}, "Ariados"},
    {"Crobat", {90, 80, 70, 80, 130}, {"クロバット", "Iksbat", "Nostenfer", "Crobat", "Crobat", "크로뱃"}, "Crobat"},
    {"Chinchou", {38, 38, 56, 56, 67}, {"チョンチー", "Lampi", "Loupio", "Chinchou", "Chinchou", "초라기"}, "Chonchie"},
    {"Lanturn", {58, 58, 76, 76, 67}, {"ランターン", "Lanturn", "Lanturn", "Lanturn", "Lanturn", "랜턴"}, "Lantern"},
    {"Pichu", {40, 15, 35, 15, 60}, {"ピチュー", "Pichu", "Pichu", "Pichu", "Pichu", "피츄"}, "Pichu"},
    {"Cleffa", {25, 28, 45, 55, 15}, {"ピィ", "Pii", "Mélo", "Cleffa", "Cleffa", "삐"}, "Py"},
    {"Igglybuff", {30, 15, 40, 20, 15}, {"ププリン", "Fluffeluff", "Toudoudou", "Igglybuff", "Igglybuff", "푸푸린"}, "Pupurin"},
    {"Togepi", {20, 65, 40, 65, 20}, {"トゲピー", "Togepi", "Togepi", "Togepi", "Togepi", "토게피"}, "Togepy"},
    {"Togetic", {40, 85, 80, 105, 40}, {"トゲチック", "Togetic", "Togetic", "Togetic", "Togetic", "토게틱"}, "Togechick"},
    {"Natu", {50, 45, 70, 45, 70}, {"ネイティ", "Natu", "Natu", "Natu", "Natu", "네이티"}, "Naty"},
    {"Xatu", {75, 70, 95, 70, 95}, {"ネイティオ", "Xatu", "Xatu", "Xatu", "Xatu", "네이티오"}, "Natio"},
    {"Mareep", {40, 40, 65, 45, 35}, {"メリープ", "Voltilamm", "Wattouat", "Mareep", "Mareep", "메리프"}, "Merriep"},
    {"Flaaffy", {55, 55, 80, 60, 45}, {"モココ", "Waaty", "Lainergie", "Flaaffy", "Flaaffy", "보송송"}, "Mokoko"},
    {"Ampharos", {75, 75, 115, 90, 55}, {"デンリュウ", "Ampharos", "Pharamp", "Ampharos", "Ampharos", "전룡"}, "Denryu"},
    {"Bellossom", {80, 85, 90, 100, 50}, {"キレイハナ", "Blubella", "Joliflor", "Bellossom", "Bellossom", "아르코"}, "Kireihana"},
    {"Marill", {20, 50, 20, 50, 40}, {"マリル", "Marill", "Marill", "Marill", "Marill", "마릴"}, "Maril"},
    {"Azumarill", {50, 80, 50, 80, 50}, {"マリルリ", "Azumarill", "Azumarill", "Azumarill", "Azumarill", "마릴리"}, "Marilli"},
    {"Sudowoodo", {100, 115, 30, 65, 30}, {"ウソッキー", "Mogelbaum", "Simularbre", "Sudowoodo", "Sudowoodo", "꼬지모"}, "Usokkie"},
    {"Politoed", {75, 75, 90, 100, 70}, {"ニョロトノ", "Quaxo", "Tarpaud", "Politoed", "Politoed", "왕구리"}, "Nyorotono"},
    {"Hoppip", {35, 40, 35, 55, 50}, {"ハネッコ", "Hoppspross", "Granivol", "Hoppip", "Hoppip", "통통코"}, "Hanecco"},
    {"Skiploom", {45, 50, 45, 65, 80}, {"ポポッコ", "Hubelupf", "Floravol", "Skiploom", "Skiploom", "두코"}, "Popocco"},
    {"Jumpluff", {55, 70, 55, 85, 110}, {"ワタッコ", "Papungha", "Cotovol", "Jumpluff", "Jumpluff", "솜솜코"}, "Watacco"},
    {"Aipom", {70, 55, 40, 55, 85}, {"エイパム", "Griffel", "Capumain", "Aipom", "Aipom", "에이팜"}, "Eipam"},
    {"Sunkern", {30, 30, 30, 30, 30}, {"ヒマナッツ", "Sonnkern", "Tournegrin", "Sunkern", "Sunkern", "해너츠"}, "Himanuts"},
    {"Sunflora", {75, 55, 105, 85, 30}, {"キマワリ", "Sonnflora", "Héliatronc", "Sunflora", "Sunflora", "해루미"}, "Kimawari"},
    {"Yanma", {65, 45, 75, 45, 95}, {"ヤンヤンマ", "Yanma", "Yanma", "Yanma", "Yanma", "왕자리"}, "Yanyanma"},
    {"Wooper", {45, 45, 25, 25, 15}, {"ウパー", "Felino", "Axoloto", "Wooper", "Wooper", "우파"}, "Upah"},
    {"Quagsire", {85, 85, 65, 65, 35}, {"ヌオー", "Morlord", "Maraiste", "Quagsire", "Quagsire", "누오"}, "Nuoh"},
    {"Espeon", {65, 60, 130, 95, 110}, {"エーフィ", "Psiana", "Mentali", "Espeon", "Espeon", "에브이"}, "Eifie"},
    {"Umbreon", {65, 110, 60, 130, 65}, {"ブラッキー", "Nachtara", "Noctali", "Umbreon", "Umbreon", "블래키"}, "Bracky"},
    {"Murkrow", {85, 42, 85, 42, 91}, {"ヤミカラス", "Kramurx", "Cornèbre", "Murkrow", "Murkrow", "니로우"}, "Yamikarasu"},
    {"Slowking", {75, 80, 100, 110, 30}, {"ヤドキング", "Laschoking", "Roigada", "Slowking", "Slowking", "야도킹"}, "Yadoking"},
    {"Misdreavus", {60, 60, 85, 85, 85}, {"ムウマ", "Traunfugil", "Feuforêve", "Misdreavus", "Misdreavus", "무우마"}, "Muma"},
    {"Unown", {72, 48, 72, 48, 48}, {"アンノーン", "Icognito", "Zarbi", "Unown", "Unown", "안농"}, "Unknown"},
    {"Wobbuffet", {33, 58, 33, 58, 33}, {"ソーナンス", "Woingenau", "Qulbutoké", "Wobbuffet", "Wobbuffet", "마자용"}, "Sonans"},
    {"Girafarig", {80, 65, 90, 65, 85}, {"キリンリキ", "Girafarig", "Girafarig", "Girafarig", "Girafarig", "키링키"}, "Kirinriki"},
    {"Pineco", {65, 90, 35, 35, 15}, {"クヌギダマ", "Tannza", "Pomdepik", "Pineco", "Pineco", "피콘"}, "Kunugidama"},
    {"Forretress", {90, 140, 60, 60, 40}, {"フォレトス", "Forstellka", "Foretress", "Forretress", "Forretress", "쏘콘"}, "Foretos"},
    {"Dunsparce", {70, 70, 65, 65, 45}, {"ノコッチ", "Dummisel", "Insolourdo", "Dunsparce", "Dunsparce", "노고치"}, "Nokocchi"},
    {"Gligar", {75, 105, 35, 65, 85}, {"グライガー", "Skorgla", "Scorplane", "Gligar", "Gligar", "글라이거"}, "Gliger"},
    {"Steelix", {85, 200, 55, 65, 30}, {"ハガネール", "Stahlos", "Steelix", "Steelix", "Steelix", "강철톤"}, "Haganeil"},
    {"Snubbull", {80, 50, 40, 50, 30}, {"ブルー", "Snubbull", "Snubbull", "Snubbull", "Snubbull", "블루"}, "Bulu"},
    {"Granbull", {120, 75, 60, 60, 45}, {"グランブル", "Granbull", "Granbull", "Granbull", "Granbull", "그랑블루"}, "Granbulu"},
    {"Qwilfish", {95, 75, 55, 55, 85}, {"ハリーセン", "Baldorfish", "Qwilfish", "Qwilfish", "Qwilfish", "침바루"}, "Harysen"},
    {"Scizor", {130, 100, 55, 80, 65}, {"ハッサム", "Scherox", "Cizayox", "Scizor", "Scizor", "핫삼"}, "Hassam"},
    {"Shuckle", {10, 230, 10, 230, 5}, {"ツボツボ", "Pottrott", "Caratroc", "Shuckle", "Shuckle", "단단지"}, "Tsubotsubo"},
    {"Heracross", {125, 75, 40, 95, 85}, {"ヘラクロス", "Skaraborn", "Scarhino", "Heracross", "Heracross", "헤라크로스"}, "Heracros"},
    {"Sneasel", {95, 55, 35, 75, 115}, {"ニューラ", "Sniebel", "Farfuret", "Sneasel", "Sneasel", "포푸니"}, "Nyula"},
    {"Teddiursa", {80, 50, 50, 50, 40}, {"ヒメグマ", "Teddiursa", "Teddiursa", "Teddiursa", "Teddiursa", "깜지곰"}, "Himeguma"},
    {"Ursaring", {130, 75, 75, 75, 55}, {"リングマ", "Ursaring", "Ursaring", "Ursaring", "Ursaring", "링곰"}, "Ringuma"},
    {"Slugma", {40, 40, 70, 40, 20}, {"マグマッグ", "Schneckmag", "Limagma", "Slugma", "Slugma", "마그마그"}, "Magmag"},
    {"Magcargo", {50, 120, 80, 80, 30}, {"マグカルゴ", "Magcargo", "Volcaropod", "Magcargo", "Magcargo", "마그카르고"}, "Magcargot"},
    {"Swinub", {50, 40, 30, 30, 50}, {"ウリムー", "Quiekel", "Marcacrin", "Swinub", "Swinub", "꾸꾸리"}, "Urimoo"},
    {"Piloswine", {100, 80, 60, 60, 50}, {"イノムー", "Keifel", "Cochignon", "Piloswine", "Piloswine", "메꾸리"}, "Inomoo"},
    {"Corsola", {55, 85, 65, 85, 35}, {"サニーゴ", "Corasonn", "Corayon", "Corsola", "Corsola", "코산호"}, "Sunnygo"},
    {"Remoraid", {65, 35, 65, 35, 65}, {"テッポウオ", "Remoraid", "Rémoraid", "Remoraid", "Remoraid", "총어"}, "Teppouo"},
    {"Octillery", {105, 75, 105, 75, 45}, {"オクタン", "Octillery", "Octillery", "Octillery", "Octillery", "대포무노"}, "Okutank"},
    {"Delibird", {55, 45, 65, 45, 75}, {"デリバード", "Botogel", "Cadoizo", "Delibird", "Delibird", "딜리버드"}, "Delibird"},
    {"Mantine", {40, 70, 80, 140, 70}, {"マンタイン", "Mantax", "Démanta", "Mantine", "Mantine", "만타인"}, "Mantain"},
    {"Skarmory", {80, 140, 40, 70, 70}, {"エアームド", "Panzaeron", "Airmure", "Skarmory", "Skarmory", "무장조"}, "Airmd"},
    {"Houndour", {60, 30, 80, 50, 65}, {"デルビル", "Hunduster", "Malosse", "Houndour", "Houndour", "델빌"}, "Delvil"},
    {"Houndoom", {90, 50, 110, 80, 95}, {"ヘルガー", "Hundemon", "Démolosse", "Houndoom", "Houndoom", "헬가"}, "Hellgar"},
    {"Kingdra", {95, 95, 95, 95, 85}, {"キングドラ", "Seedraking", "Hyporoi", "Kingdra", "Kingdra", "킹드라"}, "Kingdra"},
    {"Phanpy", {60, 60, 40, 40, 40}, {"ゴマゾウ", "Phanpy", "Phanpy", "Phanpy", "Phanpy", "코코리"}, "Gomazou"},
    {"Donphan", {120, 120, 60, 60, 50}, {"ドンファン", "Donphan", "Donphan", "Donphan", "Donphan", "코리갑"}, "Donfan"},
    {"Porygon 2", {80, 90, 105, 95, 60}, {"ポリゴン２", "Porygon2", "Porygon2", "Porygon2", "Porygon2", "폴리곤2"}, "Porygon2"},
    {"Stantler", {95, 62, 85, 85, 85}, {"オドシシ", "Damhirplex", "Cerfrousse", "Stantler", "Stantler", "노라키"}, "Odoshishi"},
    {"Smeargle", {20, 35, 20, 45, 75}, {"ドーブル", "Farbeagle", "Queulorior", "Smeargle", "Smeargle", "루브도"}, "Doble"},
    {"Tyrogue", {35, 35, 35, 35, 35}, {"バルキー", "Rabauz", "Debugant", "Tyrogue", "Tyrogue", "배루키"}, "Balkie"},
    {"Hitmontop", {95, 95, 35, 110, 70}, {"カポエラー", "Kapoera", "Kapoera", "Hitmontop", "Hitmontop", "카포에라"}, "Kapoerer"},
    {"Smoochum", {30, 15, 85, 65, 65}, {"ムチュール", "Kussilla", "Lippouti", "Smoochum", "Smoochum", "뽀뽀라"}, "Muchul"},
    {"Elekid", {63, 37, 65, 55, 95}, {"エレキッド", "Elekid", "Élekid", "Elekid", "Elekid", "에레키드"}, "Elekid"},
    {"Magby", {75, 37, 70, 55, 83}, {"ブビィ", "Magby", "Magby", "Magby", "Magby", "마그비"}, "Buby"},
    {"Miltank", {80, 105, 40, 70, 100}, {"ミルタンク", "Miltank", "Écrémeuh", "Miltank", "Miltank", "밀탱크"}, "Miltank"},
    {"Blissey", {10, 10, 75, 135, 55}, {"ハピナス", "Heiteira", "Leuphorie", "Blissey", "Blissey", "해피너스"}, "Happinas"},
    {"Raikou", {85, 70, 115, 100, 115}, {"ライコウ", "Raikou", "Raikou", "Raikou", "Raikou", "라이코"}, "Raikou"},
    {"Entei", {115, 85, 90, 75, 100}, {"エンテイ", "Entei", "Entei", "Entei", "Entei", "앤테이"}, "Entei"},
    {"Suicune", {75, 115, 90, 115, 85}, {"スイクン", "Suicune", "Suicune", "Suicune", "Suicune", "스이쿤"}, "Suicune"},
    {"Larvitar", {64, 50, 45, 50, 41}, {"ヨーギラス", "Larvitar", "Embrylex", "Larvitar", "Larvitar", "애버라스"}, "Yogiras"},
    {"Pupitar", {84, 70, 65, 70, 51}, {"サナギラス", "Pupitar", "Ymphect", "Pupitar", "Pupitar", "데기라스"}, "Sanagiras"},
    {"Tyranitar", {134, 110, 95, 100, 61}, {"バンギラス", "Despotar", "Tyranocif", "Tyranitar", "Tyranitar", "마기라스"}, "Bangiras"},
    {"Lugia", {90, 130, 90, 154, 110}, {"ルギア", "Lugia", "Lugia", "Lugia", "Lugia", "루기아"}, "Lugia"},
    {"Ho-oh", {130, 90, 110, 154, 90}, {"ホウオウ", "Ho-Oh", "Ho-Oh", "Ho-Oh", "Ho-Oh", "칠색조"}, "Houou"},
    {"Celebi", {100, 100, 100, 100, 100}, {"セレビィ", "Celebi", "Celebi", "Celebi", "Celebi", "세레비"}, "Celebi"},
}};
// clang-format on

// By language, each in table order.
constexpr auto kNames = [] {
    // This turns the table on its side. `kTable` is laid out by species, with the languages inside
    // each row; here the language is the outer index and the species the inner one. One language's
    // names therefore form a single array of `kSpeciesCount` views, which is the shape that
    // `SpeciesNames` returns by reference and that the `NameIndex` constructor is given below. The
    // empty braces start every view as empty, and the two loops then overwrite each of them once.
    std::array<std::array<std::string_view, kSpeciesCount>, kLanguageCount> names{};
    // The counter stands for a `Language` and is cast to it below, so the enumerators have to be
    // numbered from 0 to `kLanguageCount` - 1 without gaps. The accessors further down cast the
    // other way, from `Language` to a subscript, and rely on the same numbering. When the count
    // grows, `kNames` and `kIndexes` grow with it, but each new number also needs a name that
    // `NameIn` can give for it.
    for (std::size_t language = 0; language < kLanguageCount; ++language) {
        // The row number in `kTable` is the species index throughout: Bulbasaur is 0, Charizard 5
        // and Pikachu 24. Keeping `i` unchanged on both sides of the assignment makes a subscript
        // mean the same species in every language. Inserting, removing or reordering a row
        // renumbers the rows after it. The names and the lookups here follow by themselves, since
        // they are derived from the table, but an index kept from before would then mean another
        // species.
        for (std::size_t i = 0; i < kSpeciesCount; ++i) {
            // A view is stored, so no letters are copied; they stay where the table's string
            // literals are, and those last as long as the program. The compiler enforces this: a
            // `constexpr` object may not hold a pointer to a temporary, so a `NameIn` that built
            // its result in a local buffer would be refused here. It must also be callable in a
            // constant expression, as this line runs while compiling.
            names[language][i] = kTable[i].NameIn(static_cast<Language>(language));
        }
    }
    // The closure is called on the spot and its result initialises a `constexpr` variable, so both
    // loops run in the compiler and the finished arrays are part of the program's constant data.
    // Nothing has to happen at start-up, and code that runs during another file's static
    // initialisation already finds the names in place. A subscript out of range in the loops would
    // also be a compile error and not undefined behaviour at run time.
    return names;
}();

// Built at compile time, one a language: the 80 lookups of one name per
// calculation cost a few instructions and, almost always, one comparison.
constexpr auto kIndexes = [] {
    // The inner lambda exists to obtain the language numbers as a parameter pack. It is called at
    // once with `std::make_index_sequence<kLanguageCount>`, from which the compiler deduces
    // `language...` as 0, 1, 2 and so on up to the count less one. For a count of 3 the pack would
    // be 0, 1, 2. Despite the `[&]`, nothing is captured: `kNames` has static storage and is named
    // directly.
    return [&]<std::size_t... language>(std::index_sequence<language...>) {
        // The pack expands to one constructor call for each language: `NameIndex(kNames[0])`,
        // `NameIndex(kNames[1])` and so on, in that order, so that the index at position k
        // searches the names at position k. Each element is built straight from its names, which
        // means `NameIndex` needs no default constructor, as filling an existing array in a loop
        // would. Its constructor does have to be `constexpr`, and `kNames` has to be defined above
        // this point, because its values are read during compilation.
        return std::array<NameIndex<kSpeciesCount>, kLanguageCount>{NameIndex<kSpeciesCount>(kNames[language])...};
    }
    (std::make_index_sequence<kLanguageCount>{});
}();

}  // namespace

// `kTable` sits in the unnamed namespace and cannot be named from other files, so this is how they
// reach whole rows. The span's length is part of its type, which lets callers use `kSpeciesCount`
// as a compile-time bound, and its elements are `const`, so the table cannot be changed through
// it. Position i in the span is the same species as position i in any array from `SpeciesNames`
// and as the number i from `SpeciesIndex`.
std::span<const SpeciesEntry, kSpeciesCount> SpeciesTable() {
    // The array converts to the fixed-length span implicitly, and the lengths have to agree for
    // this to compile. Only a pointer to the rows is handed over. Since the table has static
    // storage, the span and references to its rows remain valid until the program ends, and
    // callers need not copy them.
    return kTable;
}

// The names without a choice of language, in table order. They are the partner of the
// `SpeciesIndex` overload that takes the name alone: what that function finds at position i is the
// text at position i here. This is also the form of the name that `BaseValue` expects, so a caller
// holding an index can get the right key for it from this array.
const std::array<std::string_view, kSpeciesCount>& SpeciesNames() {
    // The subscript is written as 0, while the one-argument `SpeciesIndex` names
    // `Language::English`. The two agree as long as English is the enumerator with the value 0. If
    // the languages were renumbered, this list would be in one language and the lookup in another,
    // and names taken from here could fail to be found there.
    return kNames[0];
}

// Because the order is the same in each language, this function and `SpeciesIndex` together
// translate a name. Looking up "Bisasam" in German gives 0, and position 0 of the English names is
// "Bulbasaur". A selection can thus be carried over a change of language by its index, without
// comparing texts between languages. The lists are in table order and not alphabetical in any of
// the languages, so a caller wanting them sorted has to sort a copy and keep the indexes beside
// it.
const std::array<std::string_view, kSpeciesCount>& SpeciesNames(Language language) {
    // The value is used as a subscript without a range check, so `language` has to be one of the
    // `kLanguageCount` enumerators; a number read from elsewhere must be checked before it is cast
    // to `Language`. The reference is to the constant array itself, so repeated calls with one
    // language give the same object and cost no copying.
    return kNames[static_cast<std::size_t>(language)];
}

// The lookup for the name as the rest of the engine keys it. `BaseValue` goes through this
// overload, so the English spelling in the table's first column is what identifies a species
// there. That column has its own forms in places: it has "Nidoran Female" where the German,
// French, Italian and Spanish names are "Nidoran♀", and "Porygon 2" where those have "Porygon2". A
// text from another language's list should go through the overload with a language.
int SpeciesIndex(std::string_view Pokemon) {
    // Passing the enumerator selects the two-argument overload, so this is a plain forward and not
    // a recursion. What that overload returns, including its negative result for a name that is
    // not found, reaches the caller unchanged.
    return SpeciesIndex(Pokemon, Language::English);
}

// Returns the row of `kTable` whose name in `language` is `name`, or a negative number when there
// is none. Callers have to test the sign before using the result as a subscript. Only the names of
// the one language are searched: "Glurak" gives 5 in German but is not an English name. The two
// Nidoran rows, 28 and 31, are told apart by the sign or the word in their names, so that part of
// the text must be kept when a name is passed on.
int SpeciesIndex(std::string_view name, Language language) {
    // The index at this position was built from `kNames` at the same position, and that array is
    // in table order, so the number `Find` gives needs no further mapping before it is used on
    // `kTable`. As in `SpeciesNames`, the subscript is unchecked and `language` has to be a real
    // enumerator. The index is a constant, so the call changes no shared state and simultaneous
    // calls do not affect one another.
    return kIndexes[static_cast<std::size_t>(language)].Find(name);
}

// Gives one base stat of a species, with `stat` counted in the order of the table's columns: 0 is
// Attack, 1 Defense, 2 Special Attack, 3 Special Defense and 4 Speed. There are two ways to get 0,
// a stat index out of range and a name that is not found, and the result does not say which it
// was. It cannot be mistaken for a real value, however, because the smallest base stat in the
// table is 5, as in Chansey's Attack or Shuckle's Speed.
std::int16_t BaseValue(std::string_view Pokemon, int stat) {
    // The index is a signed `int`, so both ends have to be tested. Without the first half, -1
    // would pass the comparison with `kStatCount` and turn into a huge subscript when it is cast
    // to `std::size_t` below. `kStatCount` itself is already out of range, the last valid index
    // being one less. The test comes before the lookup, so a bad index costs no search.
    if (stat < 0 || stat >= kStatCount) {
        // The same answer as for an unknown species, so callers have a single value to test for. A
        // new row with a real base stat of 0 would take that meaning away.
        return 0;
    }
    // The result is kept as a signed `int` so that the negative number for an unknown name
    // survives until it is tested in the next statement. Casting it to `std::size_t` straight away
    // would lose the sign and make the test useless.
    const int entry = SpeciesIndex(Pokemon);
    // The sign is tested first, and the conditional evaluates only the branch it chooses, so the
    // table is not touched for an unknown name. For "Charizard" and stat 2 the entry is 5, whose
    // base values are 84, 78, 109, 85, 100, and the result is 109. The zero is spelled
    // `std::int16_t{0}` because a plain 0 is an `int`: it would make the whole expression an
    // `int`, which would then be narrowed implicitly on return.
    return entry < 0 ? std::int16_t{0} : kTable[static_cast<std::size_t>(entry)].base[static_cast<std::size_t>(stat)];
}

}  // namespace orvane
