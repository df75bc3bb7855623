"""The four GICS levels: members, names in and out, and the navigation one
level down (ordered children) and one level up (the parent) over the whole
tree."""
import re

import pytest

from checks import assert_bad_calls_rejected, assert_members_round_trip, assert_no_entry

INT32_MIN, INT32_MAX = -(2**31), 2**31 - 1

# The members of each level by value.
NAMES_TEXT = """
`Sector` (11): 0 Energy, 1 Materials, 2 Industrials, 3 ConsumerDiscretionary, 4 ConsumerStaples, 5 HealthCare, 6 Financials, 7 InformationTechnology, 8 CommunicationServices, 9 Utilities, 10 RealEstate.
`IndustryGroup` (25): 0 Energy, 1 Materials, 2 CapitalGoods, 3 CommercialAndProfessionalServices, 4 Transportation, 5 AutomobilesAndComponents, 6 ConsumerDurablesAndApparel, 7 ConsumerServices, 8 ConsumerDiscretionaryDistributionAndRetail, 9 ConsumerStaplesDistributionAndRetail, 10 FoodBeverageAndTobacco, 11 HouseholdAndPersonalProducts, 12 HealthCareEquipmentAndServices, 13 PharmaceuticalsBiotechnologyAndLifeSciences, 14 Banks, 15 FinancialServices, 16 Insurance, 17 SoftwareAndServices, 18 TechnologyHardwareAndEquipment, 19 SemiconductorsAndSemiconductorEquipment, 20 TelecommunicationServices, 21 MediaAndEntertainment, 22 Utilities, 23 EquityRealEstateInvestmentTrusts, 24 RealEstateManagementAndDevelopment.
`Industry` (74): 0 EnergyEquipmentAndServices, 1 OilGasAndConsumeableFules, 2 Chemicals, 3 ConstructionMaterials, 4 ContainersAndPackaging, 5 MetalsAndMining, 6 PaperAndForestProducts, 7 AerospaceAndDefense, 8 BuildingProducts, 9 ConstructionAndEngineering, 10 ElectricalEquipment, 11 IndustrialConglomerates, 12 Machinery, 13 TradingCompaniesAndDistributors, 14 CommercialServicesAndSupplies, 15 ProfessionalServices, 16 AirFreightAndLogistics, 17 PassengerAirlines, 18 MarineTransportation, 19 GroundTransportation, 20 TransportationInfrastructure, 21 AutomobileComponents, 22 Automobiles, 23 HouseholdDurables, 24 LeisureProducts, 25 TextilesApparelAndLuxuryGoods, 26 HotelsRestaurantsAndLeisure, 27 DiversifiedConsumerServices, 28 Distributors, 29 BroadlineRetail, 30 SpecialtyRetail, 31 ConsumerStaplesDistributionAndRetail, 32 Beverages, 33 FoodProducts, 34 Tobacco, 35 HouseholdProducts, 36 PersonalCareProducts, 37 HealthCareEquipmentAndSupplies, 38 HealthCareProvidersAndServices, 39 HealthCareTechnology, 40 Biotechnology, 41 Pharmaceuticals, 42 LifeSciencesToolsAndServices, 43 Banks, 44 FinancialServices, 45 ConsumerFinance, 46 CapitalMarkets, 47 MortgageRealEstateInvestmentTrusts, 48 Insurance, 49 ITServices, 50 Software, 51 CommunicationsEquipment, 52 TechnologyHardwareStorageAndPeripherals, 53 ElectronicEquipmentInstrumentsAndComponents, 54 SemiconductorsAndSemiconductorEquipment, 55 DiversifiedTelecommunicationServices, 56 WirelessTelecommunicationServices, 57 Media, 58 Entertainment, 59 InteractiveMediaAndServices, 60 ElectricUtilities, 61 GasUtilities, 62 MultiUtilities, 63 WaterUtilities, 64 IndependentPowerAndRenewableElectricityProducers, 65 DiversifiedREITs, 66 IndustrialREITs, 67 HotelAndResortREITs, 68 OfficeREITs, 69 HealthCareREITs, 70 ResidentialREITs, 71 RetailREITs, 72 SpecializedREITs, 73 RealEstateManagementAndDevelopment.
`SubIndustry` (163): 0 OilAndGasDrilling, 1 OilAndGasEquipmentAndServices, 2 IntegratedOilAndGas, 3 OilAndGasExplorationAndProduction, 4 OilAndGasRefiningAndMarketing, 5 OilAndGasStorageAndTransportation, 6 CoalAndConsumeableFuels, 7 CommodityChemicals, 8 DiversifiedChemicals, 9 FertilizersAndAgriculturalChemicals, 10 IndustrialGases, 11 SpecialtyChemicals, 12 ConstructionMaterials, 13 MetalGlassAndPlasticContainers, 14 PaperAndPlasticPackagingProductsAndMaterials, 15 Aluminum, 16 DiversifiedMetalsAndMining, 17 Copper, 18 Gold, 19 PreciousMetalsAndMinerals, 20 Silver, 21 Steel, 22 ForestProducts, 23 PaperProducts, 24 AerospaceAndDefense, 25 BuildingProducts, 26 ConstructionAndEngineering, 27 ElectricalComponentsAndEquipment, 28 HeavyElectricalEquipment, 29 IndustrialConglomerates, 30 ConstructionMachineryAndHeavyTransportationEquipment, 31 AgriculturalAndFarmMachinery, 32 IndustrialMachinerySuppliesAndComponents, 33 TradingCompaniesAndDistributors, 34 CommercialPrinting, 35 EnvironmentalAndFacilitiesServices, 36 OfficeServicesAndSupplies, 37 DiviersifiedSupportServices, 38 SecurityAndAlarmServices, 39 HumanResourcesAndEmploymentServices, 40 ResearchAndConsultingServices, 41 DataProcessingAndOutsourcedServices, 42 AirFreightAndLogistics, 43 PassengerAirlines, 44 MarineTransportation, 45 RailTransportation, 46 CargoGroundTransportation, 47 PassengerGroundTransportation, 48 AirportServices, 49 HighwaysAndRailtracks, 50 MarinePortsAndServices, 51 AutomotivePartsAndEquipment, 52 TiresAndRubber, 53 AutomobileManufacturers, 54 MotorcycleManufacturers, 55 ConsumerElectronics, 56 HomeFurnishings, 57 Homebuilding, 58 HouseholdAppliances, 59 HousewaresAndSpecialties, 60 LeisureProducts, 61 ApparelAccessoriesAndLuxuryGoods, 62 Footwear, 63 Textiles, 64 CasinosAndGaming, 65 HotelsResortsAndCruiseLines, 66 LeisureFacilities, 67 Restaurants, 68 EducationServices, 69 SpecializedConsumerServices, 70 Distributors, 71 BroadlineRetail, 72 ApparelRetail, 73 ComputerAndElectronicsretail, 74 HomeImprovementRetail, 75 OtherSpecialtyRetail, 76 AutomotiveRetail, 77 HomefurnishingRetail, 78 DrugRetail, 79 FoodDistributors, 80 FoodRetail, 81 ConsumerStaplesMerchandiseRetail, 82 Brewers, 83 DistillersAndVintners, 84 SoftDrinksAndNonAlcoholicBeverages, 85 AgriculturalProductsAndServices, 86 PackagedFoodsAndMeats, 87 Tobacco, 88 HouseholdProducts, 89 PersonalCareProducts, 90 HealthCareEquipment, 91 HealthCareSupplies, 92 HealthCareDistributors, 93 HealthCareServices, 94 HealthCareFacilities, 95 ManagedHealthCare, 96 HealthCareTechnology, 97 Biotechnology, 98 Pharmaceuticals, 99 LifeSciencesToolsAndServices, 100 DiversifiedBanks, 101 RegionalBanks, 102 DiversifiedFinancialServices, 103 MultiSectorHoldings, 104 SpecializedFinance, 105 CommercialAndResidentialMortgageFinance, 106 TransactionAndPaymentProcessingServices, 107 ConsumerFinance, 108 AssetManagementAndCustodyBanks, 109 InvestmentBankingAndBrokerage, 110 DiversifiedCapitalMarkets, 111 FinancialExchangesAndData, 112 MortgageRealEstateInvestmentTrusts, 113 InsuranceBrokers, 114 LifeAndHealthInsurance, 115 MultilineInsurance, 116 PropertyAndCasualtyInsurance, 117 Reinsurance, 118 ITConsultingAndOtherServices, 119 InternetServicesAndInfrastructure, 120 ApplicationSoftware, 121 SystemsSoftware, 122 CommunicationsEquipment, 123 TechnologyHardwareStorageAndPeripherals, 124 ElectronicEquipmentAndInstruments, 125 ElectronicComponents, 126 ElectronicManufacturingServices, 127 TechnologyDistributors, 128 SemiconductorMaterialsAndEquipment, 129 Semiconductors, 130 AlternativeCarriers, 131 IntegratedTelecommunicationServices, 132 WirelessTelecommunicationServices, 133 Advertising, 134 Broadcasting, 135 CableAndSatellite, 136 Publishing, 137 MoviesAndEntertainment, 138 InteractiveHomeEntertainment, 139 InteractiveMediaAndServices, 140 ElectricUtilities, 141 GasUtilities, 142 MultiUtilities, 143 WaterUtilities, 144 IndependentPowerProducersAndEnergyTraders, 145 RenewableElectricity, 146 DiversifiedREITs, 147 IndustrialREITs, 148 HotelAndResortREITs, 149 OfficeREITs, 150 HealthCareREITs, 151 MultiFamilyResidentialREITs, 152 SingleFamilyResidentialREITs, 153 RetailREITs, 154 OtherSpecializedREITs, 155 SelfStorageREITs, 156 TelecomTowerREITs, 157 TimberREITs, 158 DataCenterREITs, 159 DiversifiedRealEstateActivities, 160 RealEstateOperatingCompanies, 161 RealEstateDevelopment, 162 RealEstateServices.
"""

# Sector: its industry groups and their count.
SECTOR_CHILDREN_TEXT = """
| 0 Energy | 0 | 1 |
| 1 Materials | 1 | 1 |
| 2 Industrials | 2-4 | 3 |
| 3 ConsumerDiscretionary | 5-8 | 4 |
| 4 ConsumerStaples | 9-11 | 3 |
| 5 HealthCare | 12-13 | 2 |
| 6 Financials | 14-16 | 3 |
| 7 InformationTechnology | 17-19 | 3 |
| 8 CommunicationServices | 20-21 | 2 |
| 9 Utilities | 22 | 1 |
| 10 RealEstate | 23-24 | 2 |
"""

# IndustryGroup: its industries and their count.
INDUSTRY_GROUP_CHILDREN_TEXT = """
| 0 Energy | 0-1 | 2 |
| 1 Materials | 2-6 | 5 |
| 2 CapitalGoods | 7-13 | 7 |
| 3 CommercialAndProfessionalServices | 14-15 | 2 |
| 4 Transportation | 16-20 | 5 |
| 5 AutomobilesAndComponents | 21-22 | 2 |
| 6 ConsumerDurablesAndApparel | 23-25 | 3 |
| 7 ConsumerServices | 26-27 | 2 |
| 8 ConsumerDiscretionaryDistributionAndRetail | 28-30 | 3 |
| 9 ConsumerStaplesDistributionAndRetail | 31 | 1 |
| 10 FoodBeverageAndTobacco | 32-34 | 3 |
| 11 HouseholdAndPersonalProducts | 35-36 | 2 |
| 12 HealthCareEquipmentAndServices | 37-39 | 3 |
| 13 PharmaceuticalsBiotechnologyAndLifeSciences | 40-42 | 3 |
| 14 Banks | 43 | 1 |
| 15 FinancialServices | 44-47 | 4 |
| 16 Insurance | 48 | 1 |
| 17 SoftwareAndServices | 49-50 | 2 |
| 18 TechnologyHardwareAndEquipment | 51-53 | 3 |
| 19 SemiconductorsAndSemiconductorEquipment | 54 | 1 |
| 20 TelecommunicationServices | 55-56 | 2 |
| 21 MediaAndEntertainment | 57-59 | 3 |
| 22 Utilities | 60-64 | 5 |
| 23 EquityRealEstateInvestmentTrusts | 65-72 | 8 |
| 24 RealEstateManagementAndDevelopment | 73 | 1 |
"""

# Per industry group, each of its industries with the values of its sub-industries.
INDUSTRY_CHILDREN_TEXT = """
- 0 Energy: 0 EnergyEquipmentAndServices 0-1; 1 OilGasAndConsumeableFules 2-6.
- 1 Materials: 2 Chemicals 7-11; 3 ConstructionMaterials 12; 4 ContainersAndPackaging 13-14; 5 MetalsAndMining 15-21; 6 PaperAndForestProducts 22-23.
- 2 CapitalGoods: 7 AerospaceAndDefense 24; 8 BuildingProducts 25; 9 ConstructionAndEngineering 26; 10 ElectricalEquipment 27-28; 11 IndustrialConglomerates 29; 12 Machinery 30-32; 13 TradingCompaniesAndDistributors 33.
- 3 CommercialAndProfessionalServices: 14 CommercialServicesAndSupplies 34-38; 15 ProfessionalServices 39-41.
- 4 Transportation: 16 AirFreightAndLogistics 42; 17 PassengerAirlines 43; 18 MarineTransportation 44; 19 GroundTransportation 45-47; 20 TransportationInfrastructure 48-50.
- 5 AutomobilesAndComponents: 21 AutomobileComponents 51-52; 22 Automobiles 53-54.
- 6 ConsumerDurablesAndApparel: 23 HouseholdDurables 55-59; 24 LeisureProducts 60; 25 TextilesApparelAndLuxuryGoods 61-63.
- 7 ConsumerServices: 26 HotelsRestaurantsAndLeisure 64-67; 27 DiversifiedConsumerServices 68-69.
- 8 ConsumerDiscretionaryDistributionAndRetail: 28 Distributors 70; 29 BroadlineRetail 71; 30 SpecialtyRetail 72-77.
- 9 ConsumerStaplesDistributionAndRetail: 31 ConsumerStaplesDistributionAndRetail 78-81.
- 10 FoodBeverageAndTobacco: 32 Beverages 82-84; 33 FoodProducts 85-86; 34 Tobacco 87.
- 11 HouseholdAndPersonalProducts: 35 HouseholdProducts 88; 36 PersonalCareProducts 89.
- 12 HealthCareEquipmentAndServices: 37 HealthCareEquipmentAndSupplies 90-91; 38 HealthCareProvidersAndServices 92-95; 39 HealthCareTechnology 96.
- 13 PharmaceuticalsBiotechnologyAndLifeSciences: 40 Biotechnology 97; 41 Pharmaceuticals 98; 42 LifeSciencesToolsAndServices 99.
- 14 Banks: 43 Banks 100-101.
- 15 FinancialServices: 44 FinancialServices 102-106; 45 ConsumerFinance 107; 46 CapitalMarkets 108-111; 47 MortgageRealEstateInvestmentTrusts 112.
- 16 Insurance: 48 Insurance 113-117.
- 17 SoftwareAndServices: 49 ITServices 118-119; 50 Software 120-121.
- 18 TechnologyHardwareAndEquipment: 51 CommunicationsEquipment 122; 52 TechnologyHardwareStorageAndPeripherals 123; 53 ElectronicEquipmentInstrumentsAndComponents 124-127.
- 19 SemiconductorsAndSemiconductorEquipment: 54 SemiconductorsAndSemiconductorEquipment 128-129.
- 20 TelecommunicationServices: 55 DiversifiedTelecommunicationServices 130-131; 56 WirelessTelecommunicationServices 132.
- 21 MediaAndEntertainment: 57 Media 133-136; 58 Entertainment 137-138; 59 InteractiveMediaAndServices 139.
- 22 Utilities: 60 ElectricUtilities 140; 61 GasUtilities 141; 62 MultiUtilities 142; 63 WaterUtilities 143; 64 IndependentPowerAndRenewableElectricityProducers 144-145.
- 23 EquityRealEstateInvestmentTrusts: 65 DiversifiedREITs 146; 66 IndustrialREITs 147; 67 HotelAndResortREITs 148; 68 OfficeREITs 149; 69 HealthCareREITs 150; 70 ResidentialREITs 151-152; 71 RetailREITs 153; 72 SpecializedREITs 154-158.
- 24 RealEstateManagementAndDevelopment: 73 RealEstateManagementAndDevelopment 159-162.
"""

# The child counts of every parent, in parent order.
COUNTS_TEXT = """
- `sector_children`: 1, 1, 3, 4, 3, 2, 3, 3, 2, 1, 2.
- `industry_group_children`: 2, 5, 7, 2, 5, 2, 3, 2, 3, 1, 3, 2, 3, 3, 1, 4, 1, 2, 3, 1, 2, 3, 5, 8, 1.
- `industry_children`: 2, 5, 5, 1, 2, 7, 2, 1, 1, 1, 2, 1, 3, 1, 5, 3, 1, 1, 1, 3, 3, 2, 2, 5, 1, 3, 4, 2, 1, 1, 6, 4, 3, 2, 1, 1, 1, 2, 4, 1, 1, 1, 1, 2, 5, 1, 4, 1, 5, 2, 2, 1, 1, 4, 2, 2, 1, 4, 2, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 1, 5, 4.
"""

MEMBERS = {level: [name for _, name in re.findall(r"(\d+) (\w+)", body)]
           for level, body in re.findall(r"^`(\w+)` \(\d+\): (.*)$", NAMES_TEXT, re.M)}
assert {level: len(names) for level, names in MEMBERS.items()} == {
    "Sector": 11, "IndustryGroup": 25, "Industry": 74, "SubIndustry": 163}


def _span(first, last):
    return list(range(int(first), int(last or first) + 1))


def _table(text, parent):
    children = []
    for value, name, first, last, count in re.findall(
            r"\| (\d+) (\w+) \| (\d+)(?:-(\d+))? \| (\d+) \|", text):
        assert (int(value), name) == (len(children), MEMBERS[parent][int(value)])
        children.append(_span(first, last))
        assert len(children[-1]) == int(count)
    return children


_INDUSTRY_CHILDREN = []
_INDUSTRIES_BY_GROUP = []
for group, group_name, body in re.findall(r"^- (\d+) (\w+): (.*)\.$", INDUSTRY_CHILDREN_TEXT, re.M):
    assert MEMBERS["IndustryGroup"][int(group)] == group_name
    industries = []
    for value, name, first, last in re.findall(r"(\d+) (\w+) (\d+)(?:-(\d+))?", body):
        assert (int(value), name) == (len(_INDUSTRY_CHILDREN), MEMBERS["Industry"][int(value)])
        _INDUSTRY_CHILDREN.append(_span(first, last))
        industries.append(int(value))
    _INDUSTRIES_BY_GROUP.append(industries)

# Each parent level with its list method, the child level and the child's
# method back up, and every parent's children by value.
LINKS = {
    "Sector": ("industry_groups", "IndustryGroup", "sector",
               _table(SECTOR_CHILDREN_TEXT, "Sector")),
    "IndustryGroup": ("industries", "Industry", "industry_group",
                      _table(INDUSTRY_GROUP_CHILDREN_TEXT, "IndustryGroup")),
    "Industry": ("subindustries", "SubIndustry", "industry", _INDUSTRY_CHILDREN),
}
assert LINKS["IndustryGroup"][3] == _INDUSTRIES_BY_GROUP
_COUNTS = {name: [int(n) for n in body.split(", ")]
           for name, body in re.findall(r"- `(\w+)`: (.*)\.", COUNTS_TEXT)}
assert [[len(c) for c in LINKS[level][3]] for level in LINKS] == [
    _COUNTS["sector_children"], _COUNTS["industry_group_children"], _COUNTS["industry_children"]]
for _parent, (_, _child, _, _children) in LINKS.items():
    assert sum(_children, []) == list(range(len(MEMBERS[_child])))

SIGNATURES = {
    ("Sector", "industry_groups"):
        "industry_groups(self: extension.Sector) -> List[velquor::IndustryGroup]\n",
    ("IndustryGroup", "sector"): "sector(self: extension.IndustryGroup) -> extension.Sector\n",
    ("IndustryGroup", "industries"):
        "industries(self: extension.IndustryGroup) -> List[velquor::Industry]\n",
    ("Industry", "industry_group"):
        "industry_group(self: extension.Industry) -> extension.IndustryGroup\n",
    ("Industry", "subindustries"):
        "subindustries(self: extension.Industry) -> List[velquor::SubIndustry]\n",
    ("SubIndustry", "industry"): "industry(self: extension.SubIndustry) -> extension.Industry\n",
}
REGISTERED_AFTER_MEMBERS = {
    "Sector": ["industry_groups"],
    "IndustryGroup": ["sector", "industries"],
    "Industry": ["industry_group", "subindustries"],
    "SubIndustry": ["industry"],
}


def member(extension, path):
    class_name, name = path.split(".")
    return getattr(getattr(extension, class_name), name)


@pytest.fixture(params=list(MEMBERS))
def cls(request, extension):
    return getattr(extension, request.param)


def test_members_in_value_order(cls):
    assert_members_round_trip(cls, MEMBERS[cls.__name__])


@pytest.mark.parametrize("class_name, text", [
    ("Industry", "Energy"), ("SubIndustry", "Energy"), ("Sector", "CapitalGoods"),
    ("Sector", "energy"), ("Sector", "ENERGY"), ("Sector", "Energy "), ("Sector", " Energy"),
    ("Sector", ""), ("Sector", "Real Estate"), ("Sector", "Health Care"),
    ("IndustryGroup", "Food, Beverage & Tobacco"),
    ("IndustryGroup", "EquityRealEstateInvestmentTrustsREITs"),
    ("Industry", "OilGasAndConsumableFuels"), ("Industry", "OilGasAndConsumeableFuels"),
    ("SubIndustry", "ComputerAndElectronicsRetail"), ("SubIndustry", "DiversifiedSupportServices"),
    ("SubIndustry", "HomeFurnishingRetail"), ("SubIndustry", "MultiLineInsurance"),
])
def test_text_naming_no_member_raises_value_error_with_the_text(extension, class_name, text):
    with pytest.raises(ValueError) as raised:
        getattr(extension, class_name)(text)
    assert str(raised.value) == text


@pytest.mark.parametrize("parent_name", list(LINKS))
def test_children_of_every_parent(extension, parent_name):
    down, child_name, _, children = LINKS[parent_name]
    parent, child = getattr(extension, parent_name), getattr(extension, child_name)
    for value, expected in enumerate(children):
        result = getattr(parent(value), down)()
        assert type(result) is list
        assert [(type(c), c.value) for c in result] == [(child, v) for v in expected]


@pytest.mark.parametrize("parent_name", list(LINKS))
def test_parent_of_every_child(extension, parent_name):
    _, child_name, up, children = LINKS[parent_name]
    parent, child = getattr(extension, parent_name), getattr(extension, child_name)
    for parent_value, values in enumerate(children):
        for value in values:
            result = getattr(child(value), up)()
            assert (type(result), result.value) == (parent, parent_value)


def test_walk_down_reaches_every_level_once_in_order(extension):
    groups = [g for s in extension.Sector.__members__.values() for g in s.industry_groups()]
    industries = [i for g in groups for i in g.industries()]
    subindustries = [s for i in industries for s in i.subindustries()]
    assert [g.value for g in groups] == list(range(25))
    assert [i.value for i in industries] == list(range(74))
    assert [s.value for s in subindustries] == list(range(163))
    assert [type(s) for s in subindustries] == [extension.SubIndustry] * 163


def test_walk_up_from_every_subindustry_returns_to_its_sector(extension):
    for sector in extension.Sector.__members__.values():
        for group in sector.industry_groups():
            for industry in group.industries():
                for sub in industry.subindustries():
                    assert sub.industry().industry_group().sector() == sector


@pytest.mark.parametrize("start, method, expected", [
    ("Sector.Energy", "industry_groups", ["IndustryGroup.Energy"]),
    ("Sector.Industrials", "industry_groups",
     ["IndustryGroup.CapitalGoods", "IndustryGroup.CommercialAndProfessionalServices",
      "IndustryGroup.Transportation"]),
    ("Sector.ConsumerDiscretionary", "industry_groups",
     ["IndustryGroup.AutomobilesAndComponents", "IndustryGroup.ConsumerDurablesAndApparel",
      "IndustryGroup.ConsumerServices",
      "IndustryGroup.ConsumerDiscretionaryDistributionAndRetail"]),
    ("Sector.Utilities", "industry_groups", ["IndustryGroup.Utilities"]),
    ("IndustryGroup.Energy", "sector", "Sector.Energy"),
    ("IndustryGroup.Utilities", "sector", "Sector.Utilities"),
    ("IndustryGroup.RealEstateManagementAndDevelopment", "sector", "Sector.RealEstate"),
    ("IndustryGroup.Banks", "industries", ["Industry.Banks"]),
    ("IndustryGroup.Insurance", "industries", ["Industry.Insurance"]),
    ("IndustryGroup.EquityRealEstateInvestmentTrusts", "industries",
     ["Industry.DiversifiedREITs", "Industry.IndustrialREITs", "Industry.HotelAndResortREITs",
      "Industry.OfficeREITs", "Industry.HealthCareREITs", "Industry.ResidentialREITs",
      "Industry.RetailREITs", "Industry.SpecializedREITs"]),
    ("Industry.Banks", "industry_group", "IndustryGroup.Banks"),
    ("Industry.ConsumerStaplesDistributionAndRetail", "industry_group",
     "IndustryGroup.ConsumerStaplesDistributionAndRetail"),
    ("Industry.RealEstateManagementAndDevelopment", "industry_group",
     "IndustryGroup.RealEstateManagementAndDevelopment"),
    ("Industry.ConstructionMaterials", "subindustries", ["SubIndustry.ConstructionMaterials"]),
    ("Industry.SpecialtyRetail", "subindustries",
     ["SubIndustry.ApparelRetail", "SubIndustry.ComputerAndElectronicsretail",
      "SubIndustry.HomeImprovementRetail", "SubIndustry.OtherSpecialtyRetail",
      "SubIndustry.AutomotiveRetail", "SubIndustry.HomefurnishingRetail"]),
    ("Industry.Insurance", "subindustries",
     ["SubIndustry.InsuranceBrokers", "SubIndustry.LifeAndHealthInsurance",
      "SubIndustry.MultilineInsurance", "SubIndustry.PropertyAndCasualtyInsurance",
      "SubIndustry.Reinsurance"]),
    ("Industry.MetalsAndMining", "subindustries",
     ["SubIndustry.Aluminum", "SubIndustry.DiversifiedMetalsAndMining", "SubIndustry.Copper",
      "SubIndustry.Gold", "SubIndustry.PreciousMetalsAndMinerals", "SubIndustry.Silver",
      "SubIndustry.Steel"]),
    ("SubIndustry.OilAndGasDrilling", "industry", "Industry.EnergyEquipmentAndServices"),
    ("SubIndustry.Gold", "industry", "Industry.MetalsAndMining"),
    ("SubIndustry.RealEstateServices", "industry", "Industry.RealEstateManagementAndDevelopment"),
])
def test_navigation_anchors(extension, start, method, expected):
    result = getattr(member(extension, start), method)()
    if isinstance(expected, list):
        expected_members = [member(extension, path) for path in expected]
        assert [(type(r), r.value) for r in result] == [
            (type(e), e.value) for e in expected_members]
    else:
        expected_member = member(extension, expected)
        assert (type(result), result.value) == (type(expected_member), expected_member.value)


def test_parent_is_a_new_instance_of_the_parent_class(extension):
    parent = extension.IndustryGroup.Energy.sector()
    assert parent == extension.Sector.Energy and parent is not extension.Sector.Energy
    assert parent != extension.IndustryGroup.Energy
    assert extension.IndustryGroup.Energy.sector() is not parent


@pytest.mark.parametrize("parent_name", list(LINKS))
def test_each_call_builds_a_new_list(extension, parent_name):
    down, _, _, children = LINKS[parent_name]
    value = max(range(len(children)), key=lambda v: len(children[v]))
    instance = getattr(extension, parent_name)(value)
    first, second = getattr(instance, down)(), getattr(instance, down)()
    assert first == second and first is not second
    assert all(a is not b for a, b in zip(first, second))
    first.clear()
    second.append(second[0])
    second[0] = None
    assert [c.value for c in getattr(instance, down)()] == children[value]


def test_instances_made_any_way_navigate_alike(extension):
    expected = extension.Sector.Industrials.industry_groups()
    for made in (extension.Sector(2), extension.Sector("Industrials"),
                 extension.Sector(b"Industrials")):
        assert made.industry_groups() == expected


@pytest.mark.parametrize("class_name, method", list(SIGNATURES))
def test_method_signature(extension, class_name, method):
    assert getattr(getattr(extension, class_name), method).__doc__ == SIGNATURES[class_name, method]


def test_navigation_methods_follow_the_members_in_registration_order(cls):
    keys = list(vars(cls))
    after_members = keys[keys.index(MEMBERS[cls.__name__][-1]) + 1:]
    assert after_members == REGISTERED_AFTER_MEMBERS[cls.__name__]


@pytest.mark.parametrize("class_name, method", list(SIGNATURES))
def test_wrong_self_or_extra_arguments_raise_type_error(extension, class_name, method):
    cls = getattr(extension, class_name)
    other = extension.IndustryGroup if cls is extension.Sector else extension.Sector
    assert_bad_calls_rejected(method, cls(0), other(0),
                              SIGNATURES[class_name, method][len(method):].rstrip("\n"))


def test_type_error_shows_the_arguments_by_repr(extension):
    with pytest.raises(TypeError) as raised:
        extension.Sector.industry_groups(extension.IndustryGroup.Energy)
    assert str(raised.value).endswith("Invoked with: IndustryGroup<Energy>")


@pytest.mark.parametrize("class_name, method", list(SIGNATURES))
@pytest.mark.parametrize("value", ["n", -1, INT32_MAX, INT32_MIN])
def test_value_with_no_entry(extension, class_name, method, value):
    # "n" stands for the member count: the first value past the last member.
    cls = getattr(extension, class_name)
    value = len(MEMBERS[class_name]) if value == "n" else value
    assert_no_entry(cls(value), method)
