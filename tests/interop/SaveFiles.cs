// The save records of the game as the desktop runtime's own binary formatter sees them. Built
// into an assembly named HeroBase, version 0.0.0.0, so that its class and library names are the
// ones in the game's files.
//   SaveFiles.exe write FOLDER   writes inventory.dat and Skins.dat of the reference example
//   SaveFiles.exe sizes FOLDER   writes inventory-N.dat for lists of N records (see Sized) and
//                                skins-300.dat and skins-600.dat, whose arrays need every kind
//                                of null run
//   SaveFiles.exe skins FILE NAME COUNT EQUIPPED ...
//                                writes a skin list of the records given, three words each
//   SaveFiles.exe read FILE      reads a file and prints its values, one record per line
//   SaveFiles.exe describe FILE  reads a file and prints every object it holds: its class, then
//                                each member the formatter keeps, in the formatter's order, with
//                                its declared type and value (objects and arrays nested below)
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public enum CardId { Empty = 0, HedgehogBossKilled = 1, SpiderFrogBossKilled = 2, PolterBossKilled = 3, RouterBossKilled = 4 }

public static class LoadSave {
    [Serializable]
    public class SavePlayer {
        public List<SaveItem> inventory = new List<SaveItem>();
        public List<SaveCard> cards = new List<SaveCard>();
    }

    [Serializable]
    public class SaveItem {
        public string saveId;
        public int stack;
        public int order;
        public bool equipped;
        public SaveItem(string saveId, int stack, int order, bool equipped) {
            this.saveId = saveId; this.stack = stack; this.order = order; this.equipped = equipped;
        }
    }

    [Serializable]
    public class SaveCard {
        public CardId id;
        public int count;
        public SaveCard(CardId id, int count) { this.id = id; this.count = count; }
    }

    [Serializable]
    public class SaveSkin {
        public string name;
        public int count;
        public bool isEquip;
        public SaveSkin(string name, int count, bool isEquip) { this.name = name; this.count = count; this.isEquip = isEquip; }
    }
}

public static class SaveFiles {
    static void Write(string path, object root) {
        using (var stream = new FileStream(path, FileMode.Create, FileAccess.Write)) new BinaryFormatter().Serialize(stream, root);
    }

    static string Flag(bool value) { return value ? "true" : "false"; }

    static void Print(object root) {
        var player = root as LoadSave.SavePlayer;
        if (player != null) {
            Console.WriteLine("player");
            foreach (var item in player.inventory)
                Console.WriteLine("item " + item.saveId + " " + item.stack + " " + item.order + " " + Flag(item.equipped));
            foreach (var card in player.cards) Console.WriteLine("card " + (int)card.id + " " + card.count);
            return;
        }
        var skins = root as List<LoadSave.SaveSkin>;
        if (skins != null) {
            Console.WriteLine("skins");
            foreach (var skin in skins) Console.WriteLine("skin " + skin.name + " " + skin.count + " " + Flag(skin.isEquip));
            return;
        }
        Console.WriteLine("unknown " + (root == null ? "null" : root.GetType().FullName));
    }

    static string Indent(int depth) { return new string(' ', 2 * depth); }

    // A value after its declared type: a primitive, text or enumeration on the same line, an
    // object or array on the lines below.
    static void DescribeValue(string head, object value, int depth) {
        if (value == null) { Console.WriteLine(head + " = null"); return; }
        Type type = value.GetType();
        if (type.IsEnum) { Console.WriteLine(head + " = " + Convert.ToInt64(value)); return; }
        if (value is bool) { Console.WriteLine(head + " = " + Flag((bool)value)); return; }
        if (value is string) { Console.WriteLine(head + " = \"" + value + "\""); return; }
        if (type.IsPrimitive) { Console.WriteLine(head + " = " + Convert.ToString(value, System.Globalization.CultureInfo.InvariantCulture)); return; }
        Console.WriteLine(head + ":");
        DescribeObject(value, depth + 1);
    }

    static void DescribeObject(object value, int depth) {
        var array = value as Array;
        if (array != null) {
            Console.WriteLine(Indent(depth) + "array " + array.GetType().GetElementType().FullName + " " + array.Length);
            for (int i = 0; i < array.Length; ++i) DescribeValue(Indent(depth + 1) + "[" + i + "]", array.GetValue(i), depth + 1);
            return;
        }
        Console.WriteLine(Indent(depth) + "class " + value.GetType().FullName);
        foreach (MemberInfo member in FormatterServices.GetSerializableMembers(value.GetType())) {
            var field = (FieldInfo)member;
            DescribeValue(Indent(depth + 1) + field.Name + " " + field.FieldType.FullName, field.GetValue(value), depth + 1);
        }
    }

    // N items, N % 5 + 1 cards; every text made at run time, so no two records share one.
    static LoadSave.SavePlayer Sized(int n) {
        var player = new LoadSave.SavePlayer();
        for (int i = 0; i < n; ++i) player.inventory.Add(new LoadSave.SaveItem("Item" + i, i + 1, i - 1, i % 3 == 0));
        for (int j = 0; j <= n % 5; ++j) player.cards.Add(new LoadSave.SaveCard((CardId)(j % 5), j + 1));
        return player;
    }

    public static int Main(string[] args) {
        if (args.Length == 2 && args[0] == "sizes") {
            foreach (int n in new int[] { 0, 1, 3, 4, 5, 16, 17, 130 })
                Write(Path.Combine(args[1], "inventory-" + n + ".dat"), Sized(n));
            foreach (int n in new int[] { 300, 600 }) {
                var skins = new List<LoadSave.SaveSkin>();
                for (int i = 0; i < n; ++i) skins.Add(new LoadSave.SaveSkin("Skin" + i, i, i == 7));
                Write(Path.Combine(args[1], "skins-" + n + ".dat"), skins);
            }
            return 0;
        }
        if (args.Length == 2 && args[0] == "write") {
            var player = new LoadSave.SavePlayer();
            player.inventory.Add(new LoadSave.SaveItem("WoodData", 8, 0, false));
            player.inventory.Add(new LoadSave.SaveItem("SlimeBowData", 1, 1, true));
            player.inventory.Add(new LoadSave.SaveItem("SlimeHelmetData", 1, 2, false));
            player.cards.Add(new LoadSave.SaveCard(CardId.Empty, 1));
            player.cards.Add(new LoadSave.SaveCard(CardId.HedgehogBossKilled, 1));
            Write(Path.Combine(args[1], "inventory.dat"), player);

            var skins = new List<LoadSave.SaveSkin>();
            skins.Add(new LoadSave.SaveSkin("Hero", 1, true));
            skins.Add(new LoadSave.SaveSkin("Frog", 0, false));
            Write(Path.Combine(args[1], "Skins.dat"), skins);
            return 0;
        }
        if (args.Length >= 2 && args.Length % 3 == 2 && args[0] == "skins") {
            var skins = new List<LoadSave.SaveSkin>();
            for (int i = 2; i < args.Length; i += 3) skins.Add(new LoadSave.SaveSkin(args[i], int.Parse(args[i + 1]), args[i + 2] == "true"));
            Write(args[1], skins);
            return 0;
        }
        if (args.Length == 2 && args[0] == "read") {
            using (var stream = new FileStream(args[1], FileMode.Open, FileAccess.Read)) Print(new BinaryFormatter().Deserialize(stream));
            return 0;
        }
        if (args.Length == 2 && args[0] == "describe") {
            using (var stream = new FileStream(args[1], FileMode.Open, FileAccess.Read))
                DescribeObject(new BinaryFormatter().Deserialize(stream), 0);
            return 0;
        }
        Console.Error.WriteLine("usage: SaveFiles.exe write FOLDER | sizes FOLDER | skins FILE NAME COUNT EQUIPPED ... | read FILE | describe FILE");
        return 2;
    }
}
